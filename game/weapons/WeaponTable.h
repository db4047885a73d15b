#pragma once
// The weapon table, content/data/weapons.json: every figure of a weapon the player carries
// (price, ammunition, fire rate, recoil, damage, aim) and the four bars the shop shows for it, one
// row per weapon keyed by its tag. The weapon prefabs and the shop both read it, so a price or a
// magazine changes in one place.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DataReader;
}

namespace Warden {

/// The shop's four bars for a weapon, each a fill amount in 0..1.
struct WeaponBars {
  float damage = 0;
  float range = 0;
  float stability = 0;
  float clipSize = 0;
};

/// One row of the table.
struct WeaponFigures {
  /// The tag the weapon's models carry ("TT33").
  std::string tag;
  /// As the shop shows it ("TT-33").
  std::string name;
  /// Coins.
  int price = 0;
  int magCapacity = 30;
  /// Rounds carried beside the magazine.
  int reserve = 90;
  float shootFrequency = 0.14f;                                      ///< seconds between shots
  float minKick = 0.1f, maxKick = 0.3f, sideKick = 0.1f, shake = 3;  ///< degrees
  float damage = 25;
  float bulletSpeed = 150;    ///< units a second
  float aimFieldOfView = 50;  ///< degrees
  bool firstPersonScope = false;
  WeaponBars stats;
};

struct WeaponTable {
  /// The file's place under the content root.
  static constexpr const char* DefaultPath = "data/weapons.json";

  /// Rows in file order; tags are unique.
  std::vector<WeaponFigures> weapons;

  /// The row of `tag`; null when there is none.
  const WeaponFigures* Find(std::string_view tag) const;

  /// Reads and checks the file at `path`; on a problem logs an error naming the file, the line
  /// and column, the field and what was expected, and returns none.
  static std::optional<WeaponTable> Load(const std::string& path);
  /// As Load, from `text` already read; `file` names it in errors.
  static std::optional<WeaponTable> Parse(std::string_view text, std::string_view file);

 private:
  static std::optional<WeaponTable> Read(const engine::DataReader& reader);
};

}  // namespace Warden
