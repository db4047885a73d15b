/*
 * Gives soldier templates the gear of the map they fight on. Themed derives a new prefab path from
 * the soldier's and the map's names, registers it once, and returns it for spawning; the
 * registered build makes the plain soldier and then calls Dress, which hands the map's entry in
 * Gears to SoldierFigure::Restyle.
 */
#include "content/art/EnemyUniforms.h"

#include "content/prefabs/players/SoldierFigure.h"
#include "engine/core/Prefab.h"

namespace content {
namespace {

using engine::GameObject;

// Each map's gear replaces the kind's headgear and what it wears over the shirt; colours not
// named stay the kind's.
struct Gear {
  const char* map;
  void (*put)(SoldierLook&);
};
const Gear Gears[] = {
    {"city",
     [](SoldierLook& l) {
       l.headgear = Headgear::Balaclava;
       l.torso = TorsoGear::PlateCarrier;
       l.vest = {0.18f, 0.2f, 0.17f};
     }},
    {"desert",
     [](SoldierLook& l) {
       l.headgear = Headgear::HeadWrap;
       l.torso = TorsoGear::ChestRig;
     }},
    {"dockyard",
     [](SoldierLook& l) {
       l.headgear = Headgear::WatchCap;
       l.helmet = {0.14f, 0.17f, 0.24f};
       l.torso = TorsoGear::PlateCarrier;
       l.vest = {0.12f, 0.13f, 0.14f};
     }},
    {"snow",
     [](SoldierLook& l) {
       l.headgear = Headgear::SnowHelmet;
       l.torso = TorsoGear::Smock;
       l.vest = {0.88f, 0.9f, 0.92f};
       l.uniform = {0.8f, 0.82f, 0.84f};  // the smock's sleeves
       l.backpack = false;
     }},
};

const Gear* GearOf(std::string_view map) {
  for (const Gear& g : Gears)
    if (map == g.map) return &g;
  return nullptr;
}

}  // namespace

std::string EnemyUniforms::Themed(const std::string& prefab, std::string_view map) {
  const engine::Prefab* base = engine::PrefabRegistry::Find(prefab);
  // A path that was themed before starts with _Uniforms/, so it comes back unchanged and is not
  // themed twice.
  if (!GearOf(map) || !base || !prefab.starts_with("_Enemies/")) return prefab;
  const std::string path = "_Uniforms/" + std::string(map) + "/" + base->ObjectName();
  if (engine::PrefabRegistry::Find(path)) return path;
  // The build runs after this call has returned, so it holds its own copies of the base build and
  // of the map's name, which arrives only as a view.
  engine::PrefabRegistry::Register(
      path,
      [build = base->build, m = std::string(map)](GameObject& root) {
        // The soldier has to be built first, since Dress restyles the figure found under it.
        build(root);
        Dress(root, m);
      },
      base->pooled);
  return path;
}

void EnemyUniforms::Dress(GameObject& soldier, std::string_view map) {
  const Gear* gear = GearOf(map);
  if (!gear) return;
  SoldierFigure::Restyle(soldier, gear->put);
}

}  // namespace content
