#pragma once
// The ten weapons the player carries: identity, ammunition, handling and look.
#include <array>
#include <string>

#include "engine/core/Math.h"

namespace content {

enum class WeaponKind { Pistol, Rifle, SubmachineGun, Shotgun, SniperRifle };

struct WeaponDesign {
  std::string tag;
  WeaponKind kind = WeaponKind::Rifle;
  int magCapacity = 30;
  int reserve = 90;
  float shootFrequency = 0.14f;  ///< seconds between shots
  float minKick = 0.1f, maxKick = 0.3f, sideKick = 0.1f, shake = 3;  ///< degrees
  float damage = 25;
  float aimFieldOfView = 50;     ///< degrees
  bool firstPersonScope = false;
  float length = 0.7f;           ///< body length, units
  engine::Color body{0.2f, 0.2f, 0.22f};
  engine::Color trim{0.45f, 0.3f, 0.15f};
  float shotPitch = 1;           ///< pitch factor of the synthesized shot

  /// Prefab path of the weapon ("_Weapons/TT33").
  std::string PrefabPath() const { return "_Weapons/" + tag; }
  /// Prefab path of its bullet.
  std::string BulletPath() const { return "_Weapons/Bullets/" + tag; }
};

class WeaponCatalog {
 public:
  WeaponCatalog() = delete;
  static constexpr int Count = 10;
  /// Indexed by the weapon's catalogue number; 0 is the "TT33" pistol.
  static const std::array<WeaponDesign, Count>& All();
};

}  // namespace content
