#include "game/menu/MenuCatalog.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

namespace Warden {

namespace {

using json = nlohmann::json;

// Reading stops at the first problem, which is reported once with its field path.
struct Reader {
  std::string_view file;
  bool ok = true;

  bool Fail(const std::string& field, std::string_view expected) {
    if (ok) engine::Log::Error("Catalog", fmt::format("{}: \"{}\" should be {}", file, field, expected));
    ok = false;
    return false;
  }
  const json* Array(const json& parent, const std::string& key, const std::string& field, size_t minimum) {
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_array() || it->size() < minimum)
      return Fail(field, fmt::format("an array of at least {} entries", minimum)), nullptr;
    return &*it;
  }
  std::string Text(const json& parent, const std::string& key, const std::string& field) {
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_string() || it->get<std::string>().empty())
      return Fail(field, "a non-empty string"), std::string();
    return it->get<std::string>();
  }
  int Price(const json& parent, const std::string& field) {
    auto it = parent.find("price");
    if (it == parent.end() || !it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 10000000)
      return Fail(field, "a whole number of coins from 0 to 10000000"), 0;
    return it->get<int>();
  }
  float Fill(const json& parent, const std::string& key, const std::string& field) {
    auto it = parent.find(key);
    if (it == parent.end() || !it->is_number() || it->get<double>() < 0 || it->get<double>() > 1)
      return Fail(field, "a number from 0 to 1"), 0.0f;
    return it->get<float>();
  }
};

void ReadWeapons(Reader& r, const json& root, MenuCatalog& out) {
  const json* weapons = r.Array(root, "weapons", "weapons", 1);
  for (size_t i = 0; weapons && r.ok && i < weapons->size(); ++i) {
    const json& w = (*weapons)[i];
    const std::string at = fmt::format("weapons[{}]", i);
    if (!w.is_object()) return void(r.Fail(at, "an object"));
    MenuCatalog::Weapon weapon;
    weapon.name = r.Text(w, "name", at + ".name");
    weapon.tag = r.Text(w, "tag", at + ".tag");
    weapon.price = r.Price(w, at + ".price");
    auto stats = w.find("stats");
    if (stats == w.end() || !stats->is_object()) return void(r.Fail(at + ".stats", "an object"));
    weapon.stats.damage = r.Fill(*stats, "damage", at + ".stats.damage");
    weapon.stats.range = r.Fill(*stats, "range", at + ".stats.range");
    weapon.stats.stability = r.Fill(*stats, "stability", at + ".stats.stability");
    weapon.stats.clipSize = r.Fill(*stats, "clipSize", at + ".stats.clipSize");
    out.weapons.push_back(std::move(weapon));
  }
  if (r.ok && out.weapons.front().tag != "TT33") r.Fail("weapons[0].tag", "\"TT33\" (the weapon equipped by default)");
}

void ReadCharacters(Reader& r, const json& root, MenuCatalog& out) {
  const json* characters = r.Array(root, "characters", "characters", 1);
  for (size_t i = 0; characters && r.ok && i < characters->size(); ++i) {
    const json& c = (*characters)[i];
    const std::string at = fmt::format("characters[{}]", i);
    if (!c.is_object()) return void(r.Fail(at, "an object"));
    MenuCatalog::Character character;
    character.name = r.Text(c, "name", at + ".name");
    character.price = r.Price(c, at + ".price");
    out.characters.push_back(std::move(character));
  }
}

void ReadThemes(Reader& r, const json& root, MenuCatalog& out) {
  const json* themes = r.Array(root, "themes", "themes", MenuCatalog::ThemeCount);
  for (size_t i = 0; themes && r.ok && i < MenuCatalog::ThemeCount; ++i) {
    const json& t = (*themes)[i];
    const std::string at = fmt::format("themes[{}]", i);
    if (!t.is_object()) return void(r.Fail(at, "an object"));
    MenuCatalog::Theme theme;
    theme.name = r.Text(t, "name", at + ".name");
    const json* briefings = r.Array(t, "briefings", at + ".briefings", MenuCatalog::MissionsPerTheme);
    for (size_t m = 0; briefings && r.ok && m < briefings->size(); ++m) {
      const json& b = (*briefings)[m];
      if (!b.is_string() || b.get<std::string>().empty())
        return void(r.Fail(fmt::format("{}.briefings[{}]", at, m), "a non-empty string"));
      theme.briefings.push_back(b.get<std::string>());
    }
    out.themes.push_back(std::move(theme));
  }
}

}  // namespace

MenuCatalog MenuCatalog::Minimal() {
  MenuCatalog catalog;
  catalog.weapons.push_back({"TT33", "TT33", 0, {0.3f, 0.3f, 0.6f, 0.2f}});
  catalog.characters.push_back({"Rifleman", 0});
  for (const char* name : {"City", "Desert", "Dockyard", "Snow"})
    catalog.themes.push_back({name, std::vector<std::string>(MissionsPerTheme, "Clear the area of enemy soldiers.")});
  catalog.privacyPolicySite = "https://www.corvid-games.example";
  return catalog;
}

std::optional<MenuCatalog> MenuCatalog::Load(const std::string& path) {
  std::string problem;
  const std::optional<std::string> text = engine::TextFile::Read(path, problem);
  if (!text) {
    engine::Log::Error("Catalog", fmt::format("{}: cannot be read ({})", path, problem));
    return std::nullopt;
  }
  return Parse(*text, path);
}

std::optional<MenuCatalog> MenuCatalog::Parse(std::string_view text, std::string_view file) {
  const json root = json::parse(text, nullptr, false);
  Reader r{file};
  if (root.is_discarded() || !root.is_object()) {
    r.Fail("(file)", "a JSON object");
    return std::nullopt;
  }
  MenuCatalog catalog;
  ReadWeapons(r, root, catalog);
  if (r.ok) ReadCharacters(r, root, catalog);
  if (r.ok) ReadThemes(r, root, catalog);
  if (r.ok) {
    catalog.privacyPolicySite = r.Text(root, "privacyPolicySite", "privacyPolicySite");
    if (r.ok && (!catalog.privacyPolicySite.starts_with("https://") || catalog.privacyPolicySite.ends_with("/")))
      r.Fail("privacyPolicySite", "an https:// address without a trailing slash");
  }
  if (!r.ok) return std::nullopt;
  return catalog;
}

}  // namespace Warden
