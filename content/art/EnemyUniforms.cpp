#include "content/art/EnemyUniforms.h"

#include <memory>

#include "content/art/ArtShapes.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ModelBuilder;
using engine::Vector3;

constexpr const char* HeadPath = "Hips/Spine/Chest/Neck/Head";
constexpr const char* ChestPath = "Hips/Spine/Chest";

// Head parts sit on the head bone (the head box is 0.17 × 0.21 × 0.19 with its centre 0.11 up).
std::shared_ptr<engine::Mesh> Balaclava() {
  ModelBuilder m;
  const Color knit(0.09f, 0.09f, 0.1f);
  ArtShapes::Block(m, {0, 0.115f, 0}, {0.19f, 0.235f, 0.21f}, knit);
  ArtShapes::Block(m, {0, 0.145f, 0.103f}, {0.14f, 0.045f, 0.012f}, Color(0.8f, 0.64f, 0.5f));  // eye slit
  for (float x : {-0.035f, 0.035f}) ArtShapes::Block(m, {x, 0.145f, 0.11f}, {0.025f, 0.02f, 0.01f}, knit);
  ArtShapes::Block(m, {0, -0.01f, 0}, {0.14f, 0.06f, 0.15f}, knit);  // neck
  return m.Build();
}

std::shared_ptr<engine::Mesh> HeadWrap() {
  ModelBuilder m;
  const Color cloth(0.82f, 0.76f, 0.62f), stripe(0.6f, 0.16f, 0.12f);
  ArtShapes::Block(m, {0, 0.205f, -0.005f}, {0.2f, 0.09f, 0.215f}, cloth);
  ArtShapes::Block(m, {0, 0.235f, -0.005f}, {0.205f, 0.02f, 0.22f}, stripe);
  ArtShapes::Block(m, {0, 0.055f, 0.005f}, {0.19f, 0.085f, 0.205f}, cloth);  // over mouth and nose
  ArtShapes::Block(m, {0, 0.07f, 0.106f}, {0.19f, 0.015f, 0.01f}, stripe);
  ArtShapes::Block(m, {0, 0.02f, -0.12f}, {0.13f, 0.2f, 0.04f}, cloth, 0);  // tail down the back
  return m.Build();
}

std::shared_ptr<engine::Mesh> WatchCap() {
  ModelBuilder m;
  const Color wool(0.14f, 0.17f, 0.24f);
  ArtShapes::Block(m, {0, 0.215f, 0}, {0.185f, 0.085f, 0.205f}, wool);
  ArtShapes::Block(m, {0, 0.18f, 0}, {0.195f, 0.04f, 0.215f}, ArtShapes::Shade(wool, 0.8f));  // turned-up fold
  return m.Build();
}

std::shared_ptr<engine::Mesh> WinterHelmet() {
  ModelBuilder m;
  const Color cover(0.86f, 0.88f, 0.9f);
  ArtShapes::Ball(m, {0, 0.2f, 0}, 0.128f, cover, {1, 0.72f, 1.08f});
  ArtShapes::Block(m, {0, 0.19f, 0.1f}, {0.17f, 0.045f, 0.05f}, Color(0.2f, 0.35f, 0.45f));  // goggles
  ArtShapes::Block(m, {0, 0.035f, 0.01f}, {0.18f, 0.07f, 0.2f}, Color(0.35f, 0.37f, 0.4f));  // scarf
  return m.Build();
}

// Chest parts sit on the chest bone (the torso is 0.42 × 0.3 × 0.24, its centre 0.12 up).
std::shared_ptr<engine::Mesh> PlateCarrier(const Color& fabric) {
  ModelBuilder m;
  ArtShapes::Block(m, {0, 0.11f, 0.005f}, {0.38f, 0.3f, 0.31f}, fabric);
  for (float x : {-0.11f, 0.0f, 0.11f})
    ArtShapes::Block(m, {x, 0.04f, 0.165f}, {0.09f, 0.11f, 0.04f}, ArtShapes::Shade(fabric, 0.8f));  // pouches
  for (float x : {-0.12f, 0.12f}) ArtShapes::Block(m, {x, 0.27f, 0}, {0.07f, 0.03f, 0.3f}, fabric);  // straps
  return m.Build();
}

std::shared_ptr<engine::Mesh> Smock() {
  ModelBuilder m;
  const Color white(0.88f, 0.9f, 0.92f), blot(0.62f, 0.65f, 0.66f);
  ArtShapes::Block(m, {0, 0.1f, 0}, {0.44f, 0.34f, 0.3f}, white);
  ArtShapes::Block(m, {0.08f, 0.15f, 0.151f}, {0.1f, 0.06f, 0.01f}, blot);
  ArtShapes::Block(m, {-0.1f, 0.02f, 0.151f}, {0.08f, 0.07f, 0.01f}, blot);
  ArtShapes::Block(m, {0.12f, 0.0f, -0.151f}, {0.1f, 0.08f, 0.01f}, blot);
  ArtShapes::Block(m, {0, 0.3f, -0.05f}, {0.3f, 0.08f, 0.18f}, white);  // hood down on the shoulders
  return m.Build();
}

struct Gear {
  const char* map;
  std::shared_ptr<engine::Mesh> (*head)();
  std::shared_ptr<engine::Mesh> (*chest)();
};
const Gear Gears[] = {
    {"city", &Balaclava,
     [] {
       return PlateCarrier({0.18f, 0.2f, 0.17f, 1});
     }},
    {"desert", &HeadWrap, nullptr},
    {"dockyard", &WatchCap,
     [] {
       return PlateCarrier({0.12f, 0.13f, 0.14f, 1});
     }},
    {"snow", &WinterHelmet, &Smock},
};

const Gear* GearOf(std::string_view map) {
  for (const Gear& g : Gears)
    if (map == g.map) return &g;
  return nullptr;
}

void Wear(GameObject& soldier, const char* bone, const std::string& name, std::shared_ptr<engine::Mesh> (*build)()) {
  engine::Transform* t = soldier.transform()->Find(bone);
  if (!t || !build) return;
  WeaponModels::Show(*WeaponModels::Child(*t->gameObject(), "Gear"), name, build);
}

}  // namespace

std::string EnemyUniforms::Themed(const std::string& prefab, std::string_view map) {
  const engine::Prefab* base = engine::PrefabRegistry::Find(prefab);
  if (!GearOf(map) || !base || !prefab.starts_with("_Enemies/")) return prefab;
  const std::string path = "_Uniforms/" + std::string(map) + "/" + base->ObjectName();
  if (engine::PrefabRegistry::Find(path)) return path;
  engine::PrefabRegistry::Register(
      path,
      [build = base->build, m = std::string(map)](GameObject& root) {
        build(root);
        Dress(root, m);
      },
      base->pooled);
  return path;
}

void EnemyUniforms::Dress(GameObject& soldier, std::string_view map) {
  const Gear* gear = GearOf(map);
  if (!gear) return;
  Wear(soldier, HeadPath, std::string("Gear/") + gear->map + "/head", gear->head);
  Wear(soldier, ChestPath, std::string("Gear/") + gear->map + "/chest", gear->chest);
}

}  // namespace content
