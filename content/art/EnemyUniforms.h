#pragma once
// Each map's enemies wear their own gear over their kind's colours, so a player reads at a glance
// where they fight: balaclavas and plate carriers in the city, head wraps in the desert, watch caps
// and vests on the docks, white-covered helmets and smocks in the snow.
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"

namespace content {

class EnemyUniforms {
 public:
  EnemyUniforms() = delete;
  /// The template of soldier `prefab` ("_Enemies/Rifleman" …) in the gear of `map`: registered on
  /// first use as a copy of it with the gear put on. A map without gear, or a path that is not a
  /// soldier's, gives `prefab` back.
  static std::string Themed(const std::string& prefab, std::string_view map);
  /// Puts `map`'s gear on the soldier figure under `soldier`.
  static void Dress(engine::GameObject& soldier, std::string_view map);
};

}  // namespace content
