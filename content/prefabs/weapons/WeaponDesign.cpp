/*
 * Joins each weapon's figures, read from the weapon table, with the look written here, into one
 * catalogue of designs. The tag list fixes the order, and a weapon's place in it is its index
 * throughout. The catalogue is assembled on the first call to All() and stays unchanged
 * afterwards, so later edits to the table are not picked up while the program runs.
 */
#include "content/prefabs/weapons/WeaponDesign.h"

#include <fmt/format.h>

#include <optional>

#include "content/ContentFolder.h"
#include "engine/core/Log.h"

namespace content {

namespace {

// Looks() lists its entries in this same order without naming them, so a weapon moved here must
// move there too.
constexpr std::array<const char*, WeaponCatalog::Count> kTags{"TT33", "AK47",  "M4A1", "SCAR",   "G36C",
                                                              "MP5",  "UMP45", "P90",  "SPAS12", "AWM"};

// Out of every balance's reach: a weapon without figures is not sold.
constexpr int kNotForSale = 10000000;

const std::array<WeaponLook, WeaponCatalog::Count>& Looks() {
  using K = WeaponKind;
  static const std::array<WeaponLook, WeaponCatalog::Count> looks{{
      {.kind = K::Pistol,
       .length = 0.22f,
       .body = {0.15f, 0.15f, 0.16f},
       .trim = {0.35f, 0.2f, 0.1f},
       .shotPitch = 1.4f},
      {.kind = K::Rifle,
       .length = 0.92f,
       .body = {0.18f, 0.17f, 0.16f},
       .trim = {0.45f, 0.22f, 0.1f},
       .shotPitch = 0.9f},
      {.kind = K::Rifle,
       .length = 0.84f,
       .body = {0.12f, 0.12f, 0.13f},
       .trim = {0.25f, 0.25f, 0.27f},
       .shotPitch = 1.0f},
      {.kind = K::Rifle,
       .length = 0.83f,
       .body = {0.55f, 0.47f, 0.33f},
       .trim = {0.15f, 0.15f, 0.15f},
       .shotPitch = 0.85f},
      {.kind = K::Rifle, .length = 0.7f, .body = {0.22f, 0.24f, 0.2f}, .trim = {0.1f, 0.1f, 0.1f}, .shotPitch = 1.05f},
      {.kind = K::SubmachineGun,
       .length = 0.63f,
       .body = {0.1f, 0.1f, 0.11f},
       .trim = {0.3f, 0.3f, 0.32f},
       .shotPitch = 1.25f},
      {.kind = K::SubmachineGun,
       .length = 0.62f,
       .body = {0.28f, 0.28f, 0.3f},
       .trim = {0.12f, 0.12f, 0.12f},
       .shotPitch = 1.15f},
      {.kind = K::SubmachineGun,
       .length = 0.58f,
       .body = {0.2f, 0.21f, 0.19f},
       .trim = {0.1f, 0.1f, 0.1f},
       .shotPitch = 1.35f},
      {.kind = K::Shotgun, .length = 0.94f, .body = {0.1f, 0.1f, 0.1f}, .trim = {0.4f, 0.4f, 0.42f}, .shotPitch = 0.6f},
      {.kind = K::SniperRifle,
       .length = 1.4f,
       .body = {0.25f, 0.3f, 0.2f},
       .trim = {0.05f, 0.05f, 0.05f},
       .shotPitch = 0.7f},
  }};
  return looks;
}

}  // namespace

// The index is not checked: it must lie in 0 to Count - 1.
const char* WeaponCatalog::Tag(int index) { return kTags[static_cast<std::size_t>(index)]; }

// Matches the whole tag, case included: "AWM" gives 9, "awm" gives -1.
int WeaponCatalog::IndexOf(std::string_view tag) {
  for (std::size_t i = 0; i < kTags.size(); ++i)
    if (tag == kTags[i]) return static_cast<int>(i);
  return -1;
}

const std::array<WeaponDesign, WeaponCatalog::Count>& WeaponCatalog::All() {
  static const std::array<WeaponDesign, Count> all = [] {
    const std::string path = (ContentFolder::Path() / Warden::WeaponTable::DefaultPath).string();
    const std::optional<Warden::WeaponTable> table = Warden::WeaponTable::Load(path);
    std::array<WeaponDesign, Count> designs;
    for (std::size_t i = 0; i < designs.size(); ++i) {
      WeaponDesign& design = designs[i];
      // The casts to a base assign only that half of the design, leaving the other half untouched.
      static_cast<WeaponLook&>(design) = Looks()[i];
      if (const Warden::WeaponFigures* row = table ? table->Find(kTags[i]) : nullptr) {
        // Copied, because the table and its rows are gone once this initializer returns.
        static_cast<Warden::WeaponFigures&>(design) = *row;
        continue;
      }
      // Skipped when the table did not load at all, which would otherwise repeat the message for
      // every weapon.
      if (table) engine::Log::Error("Weapons", fmt::format("{}: (file): expected a row for \"{}\"", path, kTags[i]));
      design.tag = design.name = kTags[i];
      // The first weapon stays free even without a table.
      design.price = i == 0 ? 0 : kNotForSale;
    }
    return designs;
  }();
  return all;
}

// Copies only the figures part of each design into a new vector, so callers may change it freely.
std::vector<Warden::WeaponFigures> WeaponCatalog::Figures() { return {All().begin(), All().end()}; }

}  // namespace content
