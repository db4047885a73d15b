#pragma once
// What the menu offers, read from content/data/catalog.json: the characters, the four themes with
// their five briefings each, and the maker's site for the privacy policy. The weapons are the
// weapon table's, set by whoever builds the menu.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/weapons/WeaponTable.h"

namespace engine {
class DataReader;
}

namespace Warden {

struct MenuCatalog {
  /// The file's place under the content root.
  static constexpr const char* DefaultPath = "data/catalog.json";
  /// Themes and missions per theme the menu expects.
  static constexpr int ThemeCount = 4;
  static constexpr int MissionsPerTheme = 5;

  struct Character {
    std::string name;
    /// Coins.
    int price = 0;
  };
  struct Theme {
    std::string name;
    /// One per mission.
    std::vector<std::string> briefings;
  };

  /// Catalogue order; weapon 0 is the "TT33" pistol. Not in the file: the weapon table's.
  std::vector<WeaponFigures> weapons;
  std::vector<Character> characters;
  std::vector<Theme> themes;
  /// "https://…" without a trailing slash.
  std::string privacyPolicySite;

  /// Reads and checks the file at `path`; on a problem logs an error naming the file, the line
  /// and column, the field and what was expected, and returns none.
  static std::optional<MenuCatalog> Load(const std::string& path);
  /// The smallest catalog the menu works with (one soldier, four themes), for a missing or
  /// broken file.
  static MenuCatalog Minimal();
  /// As Load, from `text` already read; `file` names it in errors.
  static std::optional<MenuCatalog> Parse(std::string_view text, std::string_view file);

 private:
  static std::optional<MenuCatalog> Read(const engine::DataReader& reader);
};

}  // namespace Warden
