#pragma once
// The ten weapons the player carries: their figures from the weapon table
// (content/data/weapons.json) and their look, which stays with the models here.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "game/weapons/WeaponTable.h"

namespace content {

enum class WeaponKind { Pistol, Rifle, SubmachineGun, Shotgun, SniperRifle };

/// What a weapon looks and sounds like.
struct WeaponLook {
  WeaponKind kind = WeaponKind::Rifle;
  float length = 0.7f;  ///< overall length of the model, units
  engine::Color body{0.2f, 0.2f, 0.22f};
  engine::Color trim{0.45f, 0.3f, 0.15f};
  float shotPitch = 1;  ///< pitch factor of the synthesized shot
};

struct WeaponDesign : Warden::WeaponFigures, WeaponLook {
  /// Prefab path of the weapon ("_Weapons/TT33").
  std::string PrefabPath() const { return PrefabPathOf(tag); }
  /// Prefab path of its bullet.
  std::string BulletPath() const { return BulletPathOf(tag); }

  static std::string PrefabPathOf(const std::string& tag) { return "_Weapons/" + tag; }
  static std::string BulletPathOf(const std::string& tag) { return "_Weapons/Bullets/" + tag; }
};

class WeaponCatalog {
 public:
  WeaponCatalog() = delete;
  static constexpr int Count = 10;
  /// The tag of weapon `index` without reading the table, for registrations made at start-up.
  static const char* Tag(int index);
  /// The catalogue number of the weapon tagged `tag`, or -1 when none is.
  static int IndexOf(std::string_view tag);
  /// Indexed by the weapon's catalogue number; 0 is the "TT33" pistol. The table is read on the
  /// first call; a weapon it has no row for (or every weapon, when it cannot be read) keeps the
  /// default figures under its tag and a price no balance reaches, with the error logged.
  static const std::array<WeaponDesign, Count>& All();
  /// The figures of All() in catalogue order, as the shop lists them.
  static std::vector<Warden::WeaponFigures> Figures();
};

}  // namespace content
