/*
 * Builds the menu's catalog from a file or from text. Load and Parse both end in Read, which fills
 * a catalog field by field while failed checks are recorded on the reader. One look at the reader
 * at the end decides whether the catalog is handed out or dropped. Minimal needs no input at all.
 */
#include "game/menu/MenuCatalog.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/DataReader.h"

namespace Warden {

namespace {

using engine::DataField;

// Many times what the game ships, so a hostile catalog cannot fill the memory or the shop.
constexpr std::size_t kMaxCharacters = 100, kMaxThemes = 16, kMaxBriefings = 20;
constexpr std::size_t kMaxName = 100, kMaxBriefing = 2000;

std::string Name(const DataField& v) { return v.String(1, kMaxName); }

int Price(const DataField& v) {
  // The upper bound lies well within an int, so the cast loses nothing.
  return static_cast<int>(v.Int(0, 10000000, "a whole number of coins from 0 to 10000000"));
}

// An array of minimum..maximum entries, else a failure saying so.
bool Entries(const DataField& v, std::size_t minimum, std::size_t maximum) {
  if (!v.Require()) return false;
  if (v.IsArray() && v.Size() >= minimum && v.Size() <= maximum) return true;
  v.Fail(fmt::format("an array of {} to {} entries", minimum, maximum));
  return false;
}

void ReadCharacters(const DataField& characters, MenuCatalog& out) {
  if (!Entries(characters, 1, kMaxCharacters)) return;
  characters.Each(kMaxCharacters, [&](const DataField& c) {
    if (!c.IsObject()) return c.Fail("an object");
    out.characters.push_back({Name(c["name"]), Price(c["price"])});
  });
}

void ReadThemes(const DataField& themes, MenuCatalog& out) {
  // More themes than the menu uses are accepted, but the loop keeps only the first ThemeCount: a
  // file with six yields four, and one with three fails.
  if (!Entries(themes, MenuCatalog::ThemeCount, kMaxThemes)) return;
  for (std::size_t i = 0; i < MenuCatalog::ThemeCount; ++i) {
    const DataField t = themes[i];
    // Leaves the whole function, so later themes go unread; Read drops the catalog after such a
    // failure anyway.
    if (!t.IsObject()) return t.Fail("an object");
    MenuCatalog::Theme theme;
    theme.name = Name(t["name"]);
    // Unlike surplus themes, surplus briefings are kept: seven in the file give seven in the
    // theme.
    if (Entries(t["briefings"], MenuCatalog::MissionsPerTheme, kMaxBriefings))
      t["briefings"].Each(kMaxBriefings,
                          [&](const DataField& b) { theme.briefings.push_back(b.String(1, kMaxBriefing)); });
    out.themes.push_back(std::move(theme));
  }
}

}  // namespace

// Repeats one briefing MissionsPerTheme times for each of the four names, which meets the counts
// ReadThemes demands of a file. The weapons stay empty here too.
MenuCatalog MenuCatalog::Minimal() {
  MenuCatalog catalog;
  catalog.characters.push_back({"Rifleman", 0});
  for (const char* name : {"City", "Desert", "Dockyard", "Snow"})
    catalog.themes.push_back({name, std::vector<std::string>(MissionsPerTheme, "Clear the area of enemy soldiers.")});
  catalog.privacyPolicySite = "https://www.corvid-games.example";
  return catalog;
}

std::optional<MenuCatalog> MenuCatalog::Load(const std::string& path) { return Read(engine::DataReader::Load(path)); }

std::optional<MenuCatalog> MenuCatalog::Parse(std::string_view text, std::string_view file) {
  return Read(engine::DataReader(text, std::string(file)));
}

std::optional<MenuCatalog> MenuCatalog::Read(const engine::DataReader& reader) {
  const DataField root = reader.Root();
  // Asks Ok first, so text that could not be read keeps its own error instead of gaining one about
  // the root's type.
  if (reader.Ok() && !root.IsObject()) root.Fail("an object");
  MenuCatalog catalog;
  ReadCharacters(root["characters"], catalog);
  ReadThemes(root["themes"], catalog);
  const DataField site = root["privacyPolicySite"];
  catalog.privacyPolicySite = site.String(1, 200);
  if (!catalog.privacyPolicySite.starts_with("https://") || catalog.privacyPolicySite.ends_with("/"))
    site.Fail("an https:// address without a trailing slash");
  if (!reader.Ok()) {
    engine::Log::Error("Catalog", reader.Error());
    return std::nullopt;
  }
  return catalog;
}

}  // namespace Warden
