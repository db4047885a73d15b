// The ten weapons, their bullets, the muzzle flash, shells, bullet decals and the hand grenade.
#include <memory>
#include <string>

#include "content/Registration.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/weapons/WeaponModelBuilder.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "content/prefabs/weapons/WeaponSounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/procedural/ModelBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/ParticleSystem.h"
#include "game/opponents/WeaponPickUp.h"
#include "game/player/Layers.h"
#include "game/player/PlayerBullet.h"
#include "game/player/PlayerGrenade.h"
#include "game/player/PlayerWeapon.h"
#include "game/player/ScopeOverlay.h"
#include "game/player/WeaponSway.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshPrimitives;
using engine::ModelBuilder;
using engine::Quaternion;
using engine::Vector3;

const Quaternion AlongZ = engine::Mathf::Euler(90, 0, 0);  // cylinders stand along Y

constexpr const char* MuzzleFlashPath = "_Weapons/MuzzleFlash";
constexpr const char* ShellPath = "_Weapons/Shell";
constexpr const char* BulletHolePath = "_Weapons/BulletHole";
constexpr const char* HitDustPath = "_Weapons/HitDust";

// Makes a child of the weapon for one sound, so each keeps its own clip and volume. It stays
// silent until something plays it, and the half blend mixes flat and positioned sound. The
// returned pointer may be dropped, as BuildWeapon does for the reload sound, since the child stays
// under the weapon.
engine::AudioSource* Sound(GameObject& weapon, const char* name, engine::AudioClipPtr clip, float volume) {
  auto* source = WeaponModels::Child(weapon, name)->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(std::move(clip));
  source->SetVolume(volume);
  source->SetSpatialBlend(0.5f);
  return source;
}

// Fills an empty root with weapon `index`: model, attachment points, firing numbers, sounds, scope
// and pickup. The index is used unchecked, so it must lie in 0 .. WeaponCatalog::Count - 1, which
// the registration loop at the end keeps to.
void BuildWeapon(GameObject& root, int index) {
  const WeaponDesign& w = WeaponCatalog::All()[index];
  root.SetTag(w.tag);
  // Set before any child is made, because WeaponModels::Child copies the layer at that moment;
  // further down, the children made earlier would keep the root's previous layer.
  root.Layer = Warden::Layers::PlayerLayer;
  WeaponModelBuilder::Show(root, index);
  const WeaponModel& model = WeaponModelBuilder::Model(index);
  // Muzzle and BulletSpawn start at the same spot but are separate objects: the first places the
  // flash, the second the bullet.
  GameObject* muzzle = WeaponModels::Child(root, "Muzzle", model.Muzzle);
  GameObject* bulletSpawn = WeaponModels::Child(root, "BulletSpawn", model.Muzzle);
  GameObject* eject = WeaponModels::Child(root, "Eject", model.Eject);
  GameObject* leftHand = WeaponModels::Child(root, "LeftHandIk", model.ForeGrip);
  leftHand->transform()->SetLocalEulerAngles({0, 0, 90});

  auto* weapon = root.AddComponent<Warden::PlayerWeapon>();
  weapon->gunIndexNo = index;
  // The bullet is found by path alone, so this must match what BulletPathOf(tag) gives in the
  // registrations below.
  weapon->BulletTemplate = engine::PrefabRegistry::Find(w.BulletPath());
  weapon->BulletPosition = bulletSpawn->transform();
  weapon->MagCapacity = w.magCapacity;
  weapon->BulletsInMag = w.magCapacity;
  weapon->BulletsAmount = w.reserve;
  weapon->ShootFrequency = w.shootFrequency;
  weapon->MinDeviationAlongY = w.minKick;
  weapon->MaxDeviationAlongY = w.maxKick;
  weapon->DeviationAlongX = w.sideKick;
  weapon->CameraShakeForce = w.shake;
  const auto& shots = WeaponSounds::Shots(w);
  // The list must hold at least one shot: the first becomes the source's clip, then the whole list
  // becomes its variants.
  weapon->FireSound = Sound(root, "FireSound", shots.front(), 1);
  // A variant and a touch of pitch per shot, so automatic fire does not sound like a loop.
  weapon->FireSound->SetVariants(shots);
  weapon->FireSound->SetPitchJitter(0.02f);
  weapon->IdleSound = Sound(root, "DrySound", WeaponSounds::Dry(), 0.8f);
  Sound(root, "ReloadSound", WeaponSounds::Reload(), 0.8f);
  weapon->FireMuzzleFlash = engine::PrefabRegistry::Find(MuzzleFlashPath);
  weapon->MuzzlePosition = muzzle->transform();
  weapon->bulletShellTemplate = engine::PrefabRegistry::Find(ShellPath);
  weapon->EjectPos = eject;
  weapon->LeftHandIk = leftHand->transform();
  weapon->ScopeSettings.FieldOfView = w.aimFieldOfView;
  weapon->ScopeSettings.IsFPS = w.firstPersonScope;
  weapon->ScopeSettings.PlayerSpineRotation = Vector3(0, 0, 0);
  // Other weapons leave ScopeSettings.Hands at its default. The hands sit at the fore grip's
  // distance along the barrel, 5 cm below the gun's origin, and start hidden.
  if (w.firstPersonScope) {
    GameObject* hands = WeaponModels::Child(root, "Hands", {0, -0.05f, model.ForeGrip.z});
    // One mesh name serves every scoped weapon, so anything that differs between guns belongs in
    // the child's position, not in this builder.
    WeaponModels::Show(*hands, "Scope hands", [] {
      ModelBuilder arms;
      const Color skin(0.85f, 0.65f, 0.5f);
      arms.Add(*MeshPrimitives::Box({0.07f, 0.07f, 0.35f}), {-0.08f, 0, 0}, skin, engine::Mathf::Euler(0, 15, 0));
      arms.Add(*MeshPrimitives::Box({0.07f, 0.07f, 0.35f}), {0.08f, 0, -0.2f}, skin, engine::Mathf::Euler(0, -10, 0));
      return arms.Build();
    });
    hands->AddComponent<Warden::ScopeOverlay>();
    hands->SetActive(false);
    weapon->ScopeSettings.Hands = hands;
  }
  root.AddComponent<Warden::WeaponSway>();
  // Carried weapons can be dropped and collected again: the pickup's trigger is off while held.
  auto* trigger = root.AddComponent<engine::BoxCollider>();
  const Vector3 low = model.Shape.BoundsMin(), high = model.Shape.BoundsMax();
  // Adds 0.1 on each side: a gun reaching from z = -0.3 to 0.5 gets a box 1.0 long, centred at z =
  // 0.1. The centre has to be set because the model's origin is at the grip, not in its middle.
  trigger->SetSize(high - low + Vector3(0.2f));
  trigger->SetCentre((low + high) * 0.5f);
  trigger->SetEnabled(false);
  root.AddComponent<Warden::WeaponPickUp>();
}

// Bullets of all weapons look alike and share one mesh; `index` decides only speed and damage.
void BuildBullet(GameObject& root, int index) {
  const WeaponDesign& w = WeaponCatalog::All()[index];
  // Made with the first bullet and then shared by the bullets of every weapon. The hole and the
  // dust are looked up only that once, so both must be registered by then.
  static const auto decals = [] {
    auto table = std::make_shared<Warden::BulletDecals>();
    // An empty material name is part of every name: every surface gets a hole and dust.
    table->decalProperties.push_back(
        {"Any surface", "", {engine::PrefabRegistry::Find(BulletHolePath), engine::PrefabRegistry::Find(HitDustPath)}});
    return table;
  }();
  // The library keeps one mesh under this name, so a shape that varied by weapon would need a name
  // for each. Unlit, so the streak is as bright in shadow as in sun.
  WeaponModels::Show(
      root, "Bullet",
      [] {
        ModelBuilder b;
        b.Add(*MeshPrimitives::Box({0.02f, 0.02f, 0.35f}), Vector3(0), Color(1, 0.85f, 0.4f));
        return b.Build();
      },
      true);
  auto* bullet = root.AddComponent<Warden::PlayerBullet>();
  bullet->speed = w.bulletSpeed;
  bullet->damage = w.damage;
  bullet->lifeTime = 2;
  // Every layer but these three: if they were bits 2, 5 and 8, GetMask would give 0x124 and the
  // complement would set all the other bits. Leaving out "Ignore Raycast" also leaves out the
  // shells and grenades built below.
  bullet->hitLayers = engine::LayerMask(~(engine::LayerMask::GetMask({Warden::Layers::Player, "Ignore Raycast", "UI"}).value));
  bullet->decals = decals;
}

void BuildMuzzleFlash(GameObject& root) {
  engine::ParticleSettings flash = engine::ParticleSettings::MuzzleFlash();
  root.AddComponent<engine::ParticleSystem>(flash);
}

void BuildShell(GameObject& root) {
  WeaponModels::Show(root, "Shell", [] {
    ModelBuilder b;
    b.Add(*MeshPrimitives::Cylinder(0.03f, 0.006f), Vector3(0), Color(0.8f, 0.6f, 0.2f), AlongZ);
    return b.Build();
  });
  root.Layer = engine::LayerMask::NameToLayer("Ignore Raycast");
  // Matches the cylinder once it is turned along z: twice the 0.006 radius across, 0.03 long.
  // Change the two together.
  root.AddComponent<engine::BoxCollider>()->SetSize({0.012f, 0.012f, 0.03f});
  root.AddComponent<engine::Rigidbody>()->SetMass(0.01f);
}

void BuildBulletHole(GameObject& root) {
  WeaponModels::Show(root, "Bullet hole", [] {
    ModelBuilder b;
    // Centred 4 mm up and 6 mm thick, the plate spans 1 to 7 mm above the root's origin, so its
    // underside does not share a plane with the surface and flicker.
    b.Add(*MeshPrimitives::Box({0.1f, 0.006f, 0.1f}), {0, 0.004f, 0}, Color(0.05f, 0.05f, 0.05f));
    return b.Build();
  });
}

void BuildHitDust(GameObject& root) {
  engine::ParticleSettings dust;
  dust.Duration = 0.6f;
  dust.Looping = false;
  // With no steady rate, all the dust comes from the single burst of 12 particles at time 0. They
  // fade out because the end colour differs from the start colour only in its alpha of 0.
  dust.EmissionRate = 0;
  dust.Bursts = {{0, 12}};
  dust.Lifetime = {0.3f, 0.6f};
  dust.Speed = {1, 3};
  dust.Size = {0.04f, 0.1f};
  dust.StartColor = Color(0.7f, 0.65f, 0.55f, 0.9f);
  dust.EndColor = Color(0.7f, 0.65f, 0.55f, 0);
  dust.GravityScale = 0.5f;
  dust.ConeAngle = 35;
  // The particles get their own child so that they can be turned without turning the root, whose
  // orientation belongs to the decal.
  auto* particles = WeaponModels::Child(root, "Dust")->AddComponent<engine::ParticleSystem>(dust);
  // Dust flies out along the surface normal, which is the decal's up.
  particles->transform()->SetLocalEulerAngles({-90, 0, 0});
}

void BuildGrenade(GameObject& root) {
  WeaponModels::Show(root, "Grenade", [] { return WeaponModelBuilder::Grenade().ToMesh(); });
  // Off the aim ray and the path test; the player's capsule lets it through (see the player).
  root.Layer = engine::LayerMask::NameToLayer("Ignore Raycast");
  root.AddComponent<engine::SphereCollider>()->SetRadius(0.07f);
  root.AddComponent<engine::Rigidbody>()->SetMass(0.4f);
  auto* grenade = root.AddComponent<Warden::PlayerGrenade>();
  GameObject* blast = WeaponModels::Child(root, "Explosion");
  engine::ParticleSettings explosion = engine::ParticleSettings::Explosion();
  explosion.PlayOnAwake = false;
  grenade->explosionParticle = blast->AddComponent<engine::ParticleSystem>(explosion);
  // The blast stays hidden and unplayed until it is wanted; the grenade component holds the
  // pointer to its particles, so it need not search for the inactive child.
  blast->SetActive(false);
  auto* sound = WeaponModels::Child(root, "ExplosionSound")->AddComponent<engine::AudioSource>();
  sound->SetPlayOnAwake(false);
  sound->SetClip(WeaponSounds::GrenadeBlast());
  // Fully positioned in the world, unlike the guns' half blend, because the blast happens away
  // from the player.
  sound->SetSpatialBlend(1);
  sound->SetMaxDistance(80);
  grenade->explosionSound = sound;
}

// Decals, flash and shell first: weapons and bullets look them up when built.
const PrefabRegistration muzzleFlash{MuzzleFlashPath, BuildMuzzleFlash};
const PrefabRegistration shell{ShellPath, BuildShell};
const PrefabRegistration bulletHole{BulletHolePath, BuildBulletHole};
const PrefabRegistration hitDust{HitDustPath, BuildHitDust};
const PrefabRegistration grenade{"_Weapons/Grenade", BuildGrenade};

// Its constructor registers a bullet and a weapon for each catalogue entry when the constant below
// is initialised. Constants in one source file are initialised from top to bottom, so the five
// prefabs above are registered first.
struct WeaponRegistrations {
  WeaponRegistrations() {
    // By tag alone: the weapon table is read when the first weapon is built, not at start-up.
    for (int i = 0; i < WeaponCatalog::Count; ++i) {
      const std::string tag = WeaponCatalog::Tag(i);
      // `i` is captured by value because the registry keeps the builder after the loop has ended;
      // a reference would dangle.
      engine::PrefabRegistry::Register(WeaponDesign::BulletPathOf(tag), [i](GameObject& g) { BuildBullet(g, i); });
      engine::PrefabRegistry::Register(WeaponDesign::PrefabPathOf(tag), [i](GameObject& g) { BuildWeapon(g, i); });
    }
  }
};
const WeaponRegistrations weapons;

}  // namespace
}  // namespace content
