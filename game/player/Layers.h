#pragma once
// The game's layer names. They are registered with the engine at start-up (a static
// initialiser in Layers.cpp, linked in by any use of these names) on the numbers below.
#include <string_view>

namespace Warden {

class Layers {
 public:
  Layers() = delete;

  /// The player's own objects; zombies' attack tests mask it.
  static const std::string_view Player;
  /// Hit colliders of enemies, for the shooting and bullet masks.
  static const std::string_view EnemyDamagable;
  /// Vehicles, for the detection masks.
  static const std::string_view Vehicle;

  /// Layer numbers the names are registered on.
  static constexpr int PlayerLayer = 8;
  static constexpr int EnemyDamagableLayer = 9;
  static constexpr int VehicleLayer = 10;

  /// Names the three layers (already done at start-up; harmless to repeat).
  static void Register();
};

}  // namespace Warden
