#pragma once
// The release every loot behaviour makes when its soldier dies: the hidden loot child appears
// 1 unit above the body, collectable, and leaves the soldier so it stays when the body goes.
namespace engine {
class GameObject;
}

namespace Warden {

class EnemyBehaviour;

class EnemyLoot {
 public:
  EnemyLoot() = delete;
  /// Shows `loot` over `enemy`, enables its box collider and animation (and its radar marker
  /// when `withRadarMarker`), and detaches it.
  static void Release(engine::GameObject& loot, const EnemyBehaviour& enemy, bool withRadarMarker);
};

}  // namespace Warden
