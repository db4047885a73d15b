/*
 * Reads the JSON weapon table into checked rows and finds a row by its tag. Load and Parse differ
 * only in where the text comes from; both hand a reader to Read, which fills one row per array
 * element. A field that breaks its rule is reported through Fail and reading carries on, so the
 * verdict comes once, at the end: the whole table or nothing.
 */
#include "game/weapons/WeaponTable.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/data/DataReader.h"

namespace Warden {
namespace {

using engine::DataField;

// Far beyond what the game ships, so a hostile file cannot fill the memory or the shop.
constexpr std::size_t kMaxWeapons = 100, kMaxName = 100;

WeaponBars ReadBars(const DataField& bars) {
  WeaponBars out;
  // One report for the wrong shape; returning here leaves the bars at 0 and skips looking up the
  // four fields.
  if (!bars.IsObject()) {
    bars.Fail("an object (the shop's bars)");
    return out;
  }
  out.damage = bars["damage"].Float(0, 1);
  out.range = bars["range"].Float(0, 1);
  out.stability = bars["stability"].Float(0, 1);
  out.clipSize = bars["clipSize"].Float(0, 1);
  return out;
}

WeaponFigures ReadWeapon(const DataField& w) {
  WeaponFigures out;
  if (!w.IsObject()) {
    w.Fail("an object");
    return out;
  }
  out.tag = w["tag"].String(1, kMaxName);
  out.name = w["name"].String(1, kMaxName);
  out.price = static_cast<int>(w["price"].Int(0, 10000000, "a whole number of coins from 0 to 10000000"));
  out.magCapacity = static_cast<int>(w["magazine"].Int(1, 1000));
  out.reserve = static_cast<int>(w["reserve"].Int(0, 100000));
  out.shootFrequency = w["secondsBetweenShots"].Float(0.01f, 10);
  out.damage = w["damage"].Float(0, 100000);
  out.bulletSpeed = w["bulletSpeed"].Float(1, 2000);
  const DataField kick = w["kick"];
  if (kick.IsObject()) {
    out.minKick = kick["min"].Float(0, 90);
    // The lower bound is the min just read, so min has to be read first: with a min of 2, a max
    // from 2 to 90 is accepted.
    out.maxKick = kick["max"].Float(out.minKick, 90, "a number from the kick's min to 90");
    out.sideKick = kick["side"].Float(0, 90);
  } else {
    kick.Fail("an object (min, max and side kick in degrees)");
  }
  out.shake = w["shake"].Float(0, 90);
  out.aimFieldOfView = w["aimFieldOfView"].Float(1, 179);
  out.firstPersonScope = w["firstPersonScope"].Bool();
  out.stats = ReadBars(w["stats"]);
  return out;
}

}  // namespace

// The pointer aims into the vector, so it holds only while the table lives and no row is added.
const WeaponFigures* WeaponTable::Find(std::string_view tag) const {
  for (const WeaponFigures& w : weapons)
    if (w.tag == tag) return &w;
  return nullptr;
}

std::optional<WeaponTable> WeaponTable::Load(const std::string& path) { return Read(engine::DataReader::Load(path)); }

std::optional<WeaponTable> WeaponTable::Parse(std::string_view text, std::string_view file) {
  return Read(engine::DataReader(text, std::string(file)));
}

std::optional<WeaponTable> WeaponTable::Read(const engine::DataReader& reader) {
  const DataField root = reader.Root();
  // The shape is judged only when the reader holds no error yet.
  if (reader.Ok() && !root.IsObject()) root.Fail("an object");
  WeaponTable table;
  const DataField weapons = root["weapons"];
  if (weapons.Require() && (!weapons.IsArray() || weapons.Size() == 0))
    weapons.Fail(fmt::format("an array of 1 to {} weapons", kMaxWeapons));
  weapons.Each(kMaxWeapons, [&](const DataField& w) {
    WeaponFigures figures = ReadWeapon(w);
    // Looks only at the rows before this one, so the later of two equal tags is blamed. After the
    // push_back the row would find itself.
    if (table.Find(figures.tag)) w["tag"].Fail("a tag no other weapon has");
    table.weapons.push_back(std::move(figures));
  });
  if (!reader.Ok()) {
    engine::Log::Error("Weapons", reader.Error());
    return std::nullopt;
  }
  return table;
}

}  // namespace Warden
