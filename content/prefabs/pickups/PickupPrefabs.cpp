// The pickups: "_Pickups/MedKit", "_Pickups/AmmoPack" and a lying weapon per catalogue entry,
// "_Pickups/Weapons/<tag>" (the player's weapon with the pickup behaviours, at double size).
#include <memory>
#include <string>
#include <utility>

#include "content/Registration.h"
#include "content/prefabs/hud/HudCanvas.h"
#include "content/prefabs/pickups/PickupSpin.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/procedural/ModelBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/hud/RadarableObject.h"
#include "game/opponents/AmmoPack.h"
#include "game/opponents/MedKit.h"
#include "game/opponents/WeaponPickUp.h"
#include "game/opponents/WeaponPickUpAdditional.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshPrimitives;
using engine::ModelBuilder;
using engine::Vector3;

// A trigger box from the root up, and a spinning model on a child (so the trigger stays put)
// whose base rests on the root.
void Collectable(GameObject& root, const Vector3& triggerSize, std::shared_ptr<engine::Mesh> mesh) {
  root.Layer = 0;
  auto* trigger = root.AddComponent<engine::BoxCollider>();
  trigger->SetSize(triggerSize);
  trigger->SetCentre({0, triggerSize.y / 2, 0});
  trigger->SetTrigger(true);
  GameObject* model = WeaponModels::Child(root, "Model", {0, -mesh->BoundsMin().y, 0});
  model->AddComponent<engine::Animator>()->SetController(PickupSpin::Controller());
  WeaponModels::Show(*model, std::move(mesh));
}

void BuildMedKit(GameObject& root) {
  ModelBuilder b;
  b.Add(*MeshPrimitives::Box({0.45f, 0.3f, 0.3f}), Vector3(0), Color(0.92f, 0.92f, 0.9f));
  b.Add(*MeshPrimitives::Box({0.06f, 0.2f, 0.32f}), Vector3(0), Color(0.85f, 0.1f, 0.1f));
  b.Add(*MeshPrimitives::Box({0.2f, 0.06f, 0.32f}), Vector3(0), Color(0.85f, 0.1f, 0.1f));
  Collectable(root, {0.8f, 1.2f, 0.8f}, b.Build());
  root.AddComponent<Warden::MedKit>();
  root.AddComponent<Warden::RadarableObject>()->iconTemplate = HudCanvas::PickupIcon();
}

void BuildAmmoPack(GameObject& root) {
  ModelBuilder b;
  b.Add(*MeshPrimitives::Box({0.5f, 0.28f, 0.3f}), Vector3(0), Color(0.3f, 0.35f, 0.2f));
  b.Add(*MeshPrimitives::Box({0.52f, 0.05f, 0.32f}), {0, 0.1f, 0}, Color(0.75f, 0.6f, 0.2f));
  Collectable(root, {0.8f, 1.2f, 0.8f}, b.Build());
  root.AddComponent<Warden::AmmoPack>();
  root.AddComponent<Warden::RadarableObject>()->iconTemplate = HudCanvas::PickupIcon();
}

void BuildWeaponPickUp(GameObject& root, const WeaponDesign& w) {
  const engine::Prefab* weapon = engine::PrefabRegistry::Find(w.PrefabPath());
  if (!weapon) return;
  // The carried weapon already has its pickup and trigger (off while held); here it lies.
  weapon->build(root);
  auto* box = root.GetComponent<engine::BoxCollider>();
  if (!box || !root.GetComponent<Warden::WeaponPickUp>()) {
    engine::Log::Error("PickupPrefabs", "Weapon '" + w.tag + "' has no pickup trigger; it cannot lie in the level");
    return;
  }
  // Lying in the level it is no part of the player: a plain object the player's capsule triggers.
  root.Layer = 0;
  // The marker circle lies under the weapon's lowest point, where the ground is once it is put down.
  const auto* shown = root.GetComponent<engine::MeshRenderer>();
  const Vector3 low = shown && shown->MeshData ? shown->MeshData->BoundsMin() : Vector3(0, -0.15f, -w.length / 2);
  const Vector3 high = shown && shown->MeshData ? shown->MeshData->BoundsMax() : Vector3(0, 0, w.length / 2);
  const float base = low.y;
  // Local units at double size: from the ground up past a player's knees, along the whole gun.
  box->SetCentre({0, base + 0.4f, (low.z + high.z) / 2});
  box->SetSize({0.3f, 0.8f, high.z - low.z + 0.2f});
  box->SetTrigger(true);
  box->SetEnabled(true);
  root.AddComponent<engine::Animator>()->SetController(PickupSpin::Controller());
  root.AddComponent<Warden::WeaponPickUpAdditional>();
  root.transform()->SetLocalScale(Vector3(Warden::WeaponPickUpAdditional::GroundScale));
  engine::ParticleSettings marker = engine::ParticleSettings::GroundMarker();
  GameObject* circle = WeaponModels::Child(root, Warden::WeaponPickUp::MarkerChildName, {0, base, 0});
  circle->AddComponent<engine::ParticleSystem>(marker);
}

const PrefabRegistration medKit{"_Pickups/MedKit", BuildMedKit};
const PrefabRegistration ammoPack{"_Pickups/AmmoPack", BuildAmmoPack};

struct WeaponPickUpRegistrations {
  WeaponPickUpRegistrations() {
    for (int i = 0; i < WeaponCatalog::Count; ++i)
      engine::PrefabRegistry::Register(std::string("_Pickups/Weapons/") + WeaponCatalog::Tag(i),
                                       [i](GameObject& root) { BuildWeaponPickUp(root, WeaponCatalog::All()[i]); });
  }
};
const WeaponPickUpRegistrations weaponPickUps;

}  // namespace
}  // namespace content
