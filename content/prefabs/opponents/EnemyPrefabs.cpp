// The enemy soldiers "_Enemies/Rifleman", "_Enemies/Strafer", "_Enemies/Ragdoll" and
// "_Enemies/Gunner" (the last three carry loot), and their bullets: "_Enemies/EnemyBullet" and one
// per kind of gun ("_Enemies/Bullets/Rifle" …).
#include <string>

#include "content/Registration.h"
#include "content/prefabs/hud/HudCanvas.h"
#include "content/prefabs/opponents/EnemyAnimator.h"
#include "content/prefabs/opponents/EnemyGunGrip.h"
#include "content/prefabs/opponents/HealthBarCanvas.h"
#include "content/prefabs/opponents/OpponentBody.h"
#include "content/prefabs/players/SoldierFigure.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/weapons/WeaponModelBuilder.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "content/prefabs/weapons/WeaponSounds.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/procedural/ModelBuilder.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/ParticleSystem.h"
#include "game/hud/EnemyRadarableObject.h"
#include "game/opponents/EnemyAmmoPickUp.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyDamagable.h"
#include "game/opponents/EnemyDamagableHead.h"
#include "game/opponents/EnemyHealthBar.h"
#include "game/opponents/EnemyMedkitPickUp.h"
#include "game/opponents/EnemyWeapon.h"
#include "game/opponents/EnemyWeaponPickUp.h"
#include "game/player/EnemyBullet.h"
#include "game/player/Layers.h"
#include "game/player/Tags.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshPrimitives;
using engine::ModelBuilder;
using engine::Vector3;

constexpr const char* BulletPath = "_Enemies/EnemyBullet";
constexpr const char* ChestPath = "Hips/Spine/Chest";

enum class Loot { None, MedKit, Ammo, Weapon };

// How a kind of soldier fights: what makes its fire fair. Every enemy bullet takes 5 of the
// player's 100, so the rate sets how fast a player standing in the open is worn down; the aim
// freeze and the bullet's flight time set how far a moving player is from where the shot goes.
struct FireSettings {
  /// Seconds between two shots.
  float shootFrequency = 0.3f;
  /// Seconds before each shot in which the aim stands still.
  float timeBeforeShot = 0.1f;
  /// The bullet template (its speed and look).
  const char* bullet = "_Enemies/EnemyBullet";
  /// Starts shooting at or inside, and chases at or beyond, metres.
  float innerAttackRadius = 35, outerAttackRadius = 40;
  /// View cone half-angle, degrees.
  float fov = 80;
};

struct SoldierKind {
  SoldierLook look;
  FireSettings fire;
  Warden::AttackMotion motion = Warden::AttackMotion::None;
  bool ragdoll = false;
  Loot loot = Loot::None;
};

// A bright streak, long enough to read as a tracer where it passes: the player sees where the
// fire comes from and which way to move.
void BuildBullet(GameObject& root, float speed, float length) {
  WeaponModels::Show(
      root, "Enemy bullet " + std::to_string(length),
      [length] {
        ModelBuilder b;
        b.Add(*MeshPrimitives::Box({0.035f, 0.035f, length}), Vector3(0, 0, -length / 2), Color(1, 0.75f, 0.35f));
        return b.Build();
      },
      true);
  auto* bullet = root.AddComponent<Warden::EnemyBullet>();
  bullet->speed = speed;
  // Far enough for the longest attack radius.
  bullet->lifeTime = 60 / speed;
  // Soldiers never hit themselves or each other: their capsules and hit boxes are skipped.
  bullet->hitLayers =
      engine::LayerMask(~engine::LayerMask::GetMask({Warden::Layers::EnemyDamagable, "Ignore Raycast", "UI"}).value);
}

Warden::EnemyWeapon* AddWeapon(GameObject& root, const FireSettings& fire) {
  constexpr int kRifle = 1;  // the soldiers carry the catalogue's assault rifle
  const WeaponDesign& rifle = WeaponCatalog::All()[kRifle];
  GameObject* gun = SoldierFigure::WeaponHold(root, "EnemyWeapon");
  WARDEN_CHECK_OR_RETURN(gun, "Content", "the soldier's figure has no chest bone", nullptr);
  WeaponModelBuilder::Show(*gun, kRifle, WeaponDetail::Far);
  const WeaponModel& model = WeaponModelBuilder::Model(kRifle, WeaponDetail::Far);
  const Vector3& muzzle = model.Muzzle;
  // The right wrist over the grip, the left under the fore-end ahead of the magazine.
  auto* grip = root.AddComponent<EnemyGunGrip>();
  grip->RightHandTarget = WeaponModels::Child(*gun, "RightHandIk", {0.04f, 0.015f, -0.01f})->transform();
  GameObject* left = WeaponModels::Child(*gun, "LeftHandIk", model.ForeGrip);
  left->transform()->SetLocalEulerAngles({0, 0, 90});
  grip->LeftHandTarget = left->transform();
  auto* weapon = gun->AddComponent<Warden::EnemyWeapon>();
  weapon->ShootFrequency = fire.shootFrequency;
  weapon->BulletTemplate = engine::PrefabRegistry::Find(fire.bullet);
  weapon->BulletPosition = WeaponModels::Child(*gun, "BulletSpawn", muzzle)->transform();
  auto* sound = gun->AddComponent<engine::AudioSource>();
  sound->SetPlayOnAwake(false);
  const auto& shots = WeaponSounds::Shots(rifle);
  sound->SetClip(shots.front());
  sound->SetVariants(shots);
  sound->SetPitchJitter(0.03f);
  sound->SetSpatialBlend(1);
  sound->SetMinDistance(3);
  sound->SetMaxDistance(90);
  // A far shot is quieter and duller: its highs are lost on the way.
  sound->SetAirAbsorption(4);
  weapon->FireSound = sound;
  engine::ParticleSettings flash = engine::ParticleSettings::MuzzleFlash();
  flash.PlayOnAwake = false;
  weapon->FireParticleSystem = WeaponModels::Child(*gun, "Muzzle", muzzle)->AddComponent<engine::ParticleSystem>(flash);
  return weapon;
}

void AddHitBoxes(GameObject& root) {
  using Part = Warden::EnemyDamagable;
  OpponentBody::AddHitBox<Part>(root, "Hips", {0, 0.05f, 0}, {0.36f, 0.25f, 0.24f}, 1);
  OpponentBody::AddHitBox<Part>(root, ChestPath, {0, 0.12f, 0}, {0.44f, 0.34f, 0.3f}, 1);
  OpponentBody::AddHitBox<Warden::EnemyDamagableHead>(root, "Hips/Spine/Chest/Neck/Head", {0, 0.12f, 0},
                                                      {0.22f, 0.26f, 0.24f}, 2);
  OpponentBody::AddHitBox<Part>(root, "Hips/LeftUpperLeg", {0, -0.4f, 0}, {0.16f, 0.8f, 0.16f}, 0.7f);
  OpponentBody::AddHitBox<Part>(root, "Hips/RightUpperLeg", {0, -0.4f, 0}, {0.16f, 0.8f, 0.16f}, 0.7f);
}

// The loot rides hidden and inert inside the soldier until it dies.
GameObject* HiddenLoot(GameObject& root, const std::string& path) {
  GameObject* loot = root.GetEngine().Instantiate(path, root.transform());
  if (!loot) return nullptr;
  loot->SetActive(false);
  if (auto* box = loot->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
  if (auto* animator = loot->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  return loot;
}

void AddLoot(GameObject& root, Loot loot) {
  switch (loot) {
    case Loot::None:
      break;
    case Loot::MedKit:
      root.AddComponent<Warden::EnemyMedkitPickUp>()->Items = HiddenLoot(root, "_Pickups/MedKit");
      break;
    case Loot::Ammo:
      root.AddComponent<Warden::EnemyAmmoPickUp>()->Items = HiddenLoot(root, "_Pickups/AmmoPack");
      break;
    case Loot::Weapon:
      root.AddComponent<Warden::EnemyWeaponPickUp>()->Item = HiddenLoot(root, "_Pickups/Weapons/M4A1");
      break;
  }
}

void BuildSoldier(GameObject& root, const SoldierKind& kind) {
  root.SetTag(Warden::Tags::Enemy);
  OpponentBody::AddMover(root, EnemyAnimator::Controller());
  SoldierFigure::Build(root, kind.look);
  if (kind.ragdoll) {
    engine::Transform* hips = root.transform()->Find("Hips");
    WARDEN_CHECK_OR_RETURN(hips, "Content", "the soldier's figure has no hips bone");
    hips->gameObject()->AddComponent<engine::Rigidbody>()->SetMass(60);
  }
  AddHitBoxes(root);

  auto* enemy = root.AddComponent<Warden::EnemyBehaviour>();
  enemy->VisionSettings.VisionPosition = OpponentBody::AddEye(root);
  enemy->VisionSettings.VisionLayers =
      engine::LayerMask(engine::LayerMask::GetMask({"Default", Warden::Layers::Player, Warden::Layers::Vehicle}).value);
  enemy->VisionSettings.fov = kind.fire.fov;
  enemy->WeaponSettings.Weapon = AddWeapon(root, kind.fire);
  enemy->WeaponSettings.TimeBeforeShot = kind.fire.timeBeforeShot;
  enemy->InnerAttackRadius = kind.fire.innerAttackRadius;
  enemy->OuterAttackRadius = kind.fire.outerAttackRadius;
  enemy->SettingsIK.Spine = root.transform()->Find("Hips/Spine");
  enemy->AI_Behaviour.AttackMotion = kind.motion;
  enemy->DeathSettings.IsRagdolled = kind.ragdoll;
  enemy->BloodEffect = OpponentBody::AddBlood(root);

  HealthBarCanvas::Parts bar = HealthBarCanvas::Build(root, 2.15f);
  auto* health = root.AddComponent<Warden::EnemyHealthBar>();
  health->holder = bar.holder;
  health->fillImage = bar.fill;
  root.AddComponent<Warden::EnemyRadarableObject>()->iconTemplate = HudCanvas::EnemyIcon();
  AddLoot(root, kind.loot);
}

const SoldierKind Rifleman{{.uniform = {0.42f, 0.4f, 0.3f},
                            .trousers = {0.3f, 0.28f, 0.22f},
                            .vest = {0.25f, 0.24f, 0.2f},
                            .skin = {0.8f, 0.62f, 0.48f},
                            .helmet = {0.3f, 0.3f, 0.25f}},
                           // The common soldier: slow, deliberate shots a moving player steps out of.
                           {0.9f, 0.45f, "_Enemies/Bullets/Rifle"}};
const SoldierKind Strafer{{.uniform = {0.2f, 0.22f, 0.26f},
                           .trousers = {0.15f, 0.16f, 0.2f},
                           .vest = {0.1f, 0.1f, 0.12f},
                           .skin = {0.65f, 0.48f, 0.36f},
                           .helmet = {0.1f, 0.1f, 0.1f},
                           .torso = TorsoGear::PlateCarrier,
                           .goggles = true,
                           .kneePads = true},
                          // Steps side to side while it shoots: harder to hit, its own aim no better.
                          {0.75f, 0.4f, "_Enemies/Bullets/Rifle"},
                          Warden::AttackMotion::Strafe,
                          false,
                          Loot::Ammo};
const SoldierKind Ragdoll{{.uniform = {0.5f, 0.3f, 0.25f},
                           .trousers = {0.3f, 0.22f, 0.18f},
                           .vest = {0.35f, 0.2f, 0.16f},
                           .skin = {0.85f, 0.68f, 0.52f},
                           .helmet = {0.4f, 0.1f, 0.1f},
                           .headgear = Headgear::Beret,
                           .torso = TorsoGear::ChestRig,
                           .backpack = true},
                          // A marksman: few shots, a short freeze and a fast bullet.
                          {1.1f, 0.25f, "_Enemies/Bullets/Marksman"},
                          Warden::AttackMotion::None,
                          true,
                          Loot::MedKit};
const SoldierKind Gunner{{.uniform = {0.35f, 0.38f, 0.4f},
                          .trousers = {0.25f, 0.27f, 0.3f},
                          .vest = {0.3f, 0.32f, 0.22f},
                          .skin = {0.7f, 0.55f, 0.42f},
                          .helmet = {0.35f, 0.38f, 0.3f},
                          .headgear = Headgear::Cap,
                          .backpack = true},
                         // A machine gunner: the quickest fire, the one to take cover from.
                         {0.4f, 0.25f, "_Enemies/Bullets/MachineGun"},
                         Warden::AttackMotion::None,
                         false,
                         Loot::Weapon};

const PrefabRegistration bullet{BulletPath, [](GameObject& g) { BuildBullet(g, 80, 0.6f); }};
const PrefabRegistration rifleBullet{"_Enemies/Bullets/Rifle", [](GameObject& g) { BuildBullet(g, 45, 0.9f); }};
const PrefabRegistration marksmanBullet{"_Enemies/Bullets/Marksman", [](GameObject& g) { BuildBullet(g, 90, 1.2f); }};
const PrefabRegistration machineGunBullet{"_Enemies/Bullets/MachineGun",
                                          [](GameObject& g) { BuildBullet(g, 60, 0.9f); }};
const PrefabRegistration rifleman{"_Enemies/Rifleman", [](GameObject& g) { BuildSoldier(g, Rifleman); }};
const PrefabRegistration strafer{"_Enemies/Strafer", [](GameObject& g) { BuildSoldier(g, Strafer); }};
const PrefabRegistration ragdoll{"_Enemies/Ragdoll", [](GameObject& g) { BuildSoldier(g, Ragdoll); }};
const PrefabRegistration gunner{"_Enemies/Gunner", [](GameObject& g) { BuildSoldier(g, Gunner); }};

}  // namespace
}  // namespace content
