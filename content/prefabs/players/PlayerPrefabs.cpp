// The player soldiers "_Players/Player0" … "_Players/Player2": one figure, rig and weapon set,
// three looks.
#include <string>

#include "content/Registration.h"
#include "content/prefabs/players/SoldierAnimator.h"
#include "content/prefabs/players/SoldierFigure.h"
#include "content/prefabs/players/SoldierSounds.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/weapons/WeaponModels.h"
#include "content/scenes/MapSceneGround.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assert.h"
#include "engine/core/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/mission/SaveLoad.h"
#include "game/player/FootstepSounds.h"
#include "game/player/HeadBob.h"
#include "game/player/Layers.h"
#include "game/player/PlayerAutoshoot.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerGrenadeProjectile.h"
#include "game/player/PlayerWeapon.h"
#include "game/player/Tags.h"
#include "game/vehicles/PlayerVehicleAbility.h"

namespace content {
namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The camera container's place while aiming, per weapon kind (behind the right shoulder, or
// at the eye for the first-person scope).
Vector3 ScopeCameraOffset(const WeaponDesign& w) {
  switch (w.kind) {
    case WeaponKind::Pistol: return {0.45f, 0.05f, -1.3f};
    case WeaponKind::SniperRifle: return {0.0f, 0.0f, 0.1f};
    default: return {0.4f, 0.05f, -1.0f};
  }
}

Transform* Find(GameObject& root, const char* path) { return root.transform()->Find(path); }

void AddSounds(GameObject& root, Warden::PlayerBehaviour& player) {
  auto* source = root.AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  player.sounds.AudioSource = source;
  player.sounds.JumpSound = SoldierSounds::Jump();
  player.sounds.LandSound = SoldierSounds::Land();
  player.sounds.ZoomInSound = SoldierSounds::ZoomIn();
  player.sounds.ZoomOutSound = SoldierSounds::ZoomOut();
  player.sounds.ChangeWeaponSound = SoldierSounds::ChangeWeapon();
  player.sounds.HitSound = SoldierSounds::Hit();
}

// The soldier carries what the player has: the gun equipped in the shop in slot 0, the free
// pistol (catalogue weapon 0) next to it, and room for what he picks up. Scope positions stay
// indexed by catalogue number for every gun, so a picked-up one finds its own.
void AddWeapons(GameObject& root, Warden::PlayerBehaviour& player) {
  GameObject* holder = SoldierFigure::WeaponHold(root, "WeaponHolder");
  GameObject* scopeHolder =
      WeaponModels::Child(*Find(root, "Hips/Spine/Chest/Neck/Head")->gameObject(), "ScopeHolder", {0, 0.12f, 0});
  Warden::PlayerWeaponSettings& s = player.weaponSettings;
  s.GunHolderParentBone = holder->transform();
  s.ScopeHolderPos = scopeHolder->transform();
  // The scope view follows the eye: it bobs while the player aims on the move.
  scopeHolder->AddComponent<Warden::HeadBob>();
  s.AllWeapons.assign(player.MaxWeaponCount, {});
  for (int i = 0; i < WeaponCatalog::Count; ++i) {
    const WeaponDesign& w = WeaponCatalog::All()[i];
    Warden::ScopeCamPositions scope;
    scope.CameraScopePos = WeaponModels::Child(root, "ScopeCam" + std::to_string(i), ScopeCameraOffset(w))->transform();
    scope.isFPS = w.firstPersonScope;
    if (w.firstPersonScope)
      scope.FPSScopePos = WeaponModels::Child(*scopeHolder, "FPSScope" + std::to_string(i), {0.05f, -0.25f, 0.3f})->transform();
    s.weaponsScopePositions.push_back(scope);
  }
  const std::string& pistol = WeaponCatalog::All()[0].tag;
  const std::string saved = Warden::SaveLoad::WeaponTag();
  int slot = 0;
  for (const std::string& tag : {saved.empty() ? pistol : saved, pistol}) {
    if (slot > 0 && tag == s.AllWeapons[0]->gameObject()->Tag()) break;
    const engine::Prefab* prefab = engine::PrefabRegistry::Find("_Weapons/" + tag);
    if (!prefab) continue;
    auto* weapon = root.GetEngine().Instantiate(*prefab, holder->transform())->GetComponent<Warden::PlayerWeapon>();
    s.AllWeapons[static_cast<size_t>(slot++)] = weapon;
  }
  if (slot > 0) s.CurrentWeapon = s.AllWeapons[0];
}

void AddGrenades(GameObject& root, Warden::PlayerBehaviour& player) {
  Transform* hand = Find(root, "Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand");
  WARDEN_CHECK_OR_RETURN(hand, "Content", "the player's figure has no right hand bone");
  player.grenadeSettings.GrenadeTemplate = engine::PrefabRegistry::Find("_Weapons/Grenade");
  player.grenadeSettings.GrenadeArmParent = hand;
  player.grenadeSettings.GrenadePosition = WeaponModels::Child(*hand->gameObject(), "GrenadeSpawn", {0, -0.1f, 0})->transform();
  player.grenadeSettings.totalGrenade = 3;
  GameObject* path = WeaponModels::Child(root, "GrenadePath");
  auto* line = path->AddComponent<engine::LineRenderer>();
  line->StartWidth = 0.04f;
  line->EndWidth = 0.02f;
  line->StartColor = engine::Color(1, 0.9f, 0.3f, 0.9f);
  line->EndColor = engine::Color(1, 0.4f, 0.1f, 0.7f);  // still readable where it thins against the sky
  path->AddComponent<Warden::PlayerGrenadeProjectile>()->lineRenderer = line;
}

void AddBlood(GameObject& root, Warden::PlayerBehaviour& player) {
  engine::ParticleSettings blood = engine::ParticleSettings::Blood();
  blood.PlayOnAwake = false;
  player.BloodEffect = WeaponModels::Child(root, "Blood", {0, 1.2f, 0.2f})->AddComponent<engine::ParticleSystem>(blood);
}

// Footsteps and the reload click are content sounds, so the clips call them through hooks here.
void AddClipSounds(GameObject& root, engine::Animator& animator) {
  GameObject* feet = WeaponModels::Child(root, "Footsteps");
  auto* source = feet->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  auto* footsteps = root.AddComponent<Warden::FootstepSounds>();
  footsteps->audioSource = source;
  engine::Ref<Warden::FootstepSounds> steps = footsteps;
  animator.RegisterHook("PlayFootstepSound", [steps] {
    if (steps) steps->PlayFootstepSound();
  }, footsteps);
  animator.RegisterHook("ReloadSound", [] {
    Warden::PlayerBehaviour* player = Warden::PlayerBehaviour::GetInstance();
    Warden::PlayerWeapon* weapon = player ? player->CurrentWeaponBehaviour() : nullptr;
    Transform* sound = weapon ? weapon->transform()->Find("ReloadSound") : nullptr;
    if (auto* source = sound ? sound->gameObject()->GetComponent<engine::AudioSource>() : nullptr) source->Play();
  }, &animator);
}

void BuildPlayer(GameObject& root, const SoldierLook& look) {
  root.Layer = Warden::Layers::PlayerLayer;
  root.SetTag(Warden::Tags::Player);
  // A grenade is made in the hand, inside the capsule: the two must not push each other.
  root.GetScene()->GetService<engine::PhysicsWorld>().IgnoreLayerCollision(
      Warden::Layers::PlayerLayer, engine::LayerMask::NameToLayer("Ignore Raycast"));
  auto* controller = root.AddComponent<engine::CharacterController>();
  controller->SetHeight(1.8f);
  controller->SetRadius(0.35f);
  controller->SetCentre({0, 0.9f, 0});
  auto* animator = root.AddComponent<engine::Animator>();
  animator->SetController(SoldierAnimator::Controller());
  SoldierFigure::Build(root, look);
  GameObject* aim = WeaponModels::Child(root, "AimTarget", {0, 1.45f, 25});

  auto* player = root.AddComponent<Warden::PlayerBehaviour>();
  player->IkSettings.LookAt = aim->transform();
  player->IkSettings.Spine = Find(root, "Hips/Spine");
  player->weaponSettings.shootingLayers = engine::LayerMask(
      ~engine::LayerMask::GetMask({Warden::Layers::Player, "Ignore Raycast", "UI"}).value);
  AddSounds(root, *player);
  AddWeapons(root, *player);
  AddGrenades(root, *player);
  AddBlood(root, *player);
  AddClipSounds(root, *animator);
  root.GetComponent<Warden::FootstepSounds>()->footsetpData = root.GetEngine().GetService<MapSceneGround>().Footsteps();
  root.AddComponent<Warden::PlayerAutoshoot>();
  auto* vehicles = root.AddComponent<Warden::PlayerVehicleAbility>();
  vehicles->skin = root.transform()->Find("Hips")->gameObject();
  root.SetLayerRecursively(Warden::Layers::PlayerLayer);
}

const SoldierLook Looks[] = {
    // Woodland rifleman: helmet, load vest, knee pads.
    {.uniform = {0.3f, 0.36f, 0.22f},
     .trousers = {0.25f, 0.3f, 0.2f},
     .vest = {0.2f, 0.22f, 0.16f},
     .skin = {0.85f, 0.66f, 0.5f},
     .helmet = {0.28f, 0.33f, 0.2f},
     .kneePads = true},
    // Desert operator: patrol cap with goggles, chest rig and a backpack.
    {.uniform = {0.7f, 0.6f, 0.42f},
     .trousers = {0.6f, 0.52f, 0.38f},
     .vest = {0.45f, 0.38f, 0.26f},
     .skin = {0.6f, 0.43f, 0.3f},
     .helmet = {0.62f, 0.54f, 0.38f},
     .headgear = Headgear::Cap,
     .torso = TorsoGear::ChestRig,
     .backpack = true,
     .goggles = true},
    // Urban specialist in black: red beret and a plate carrier.
    {.uniform = {0.16f, 0.17f, 0.2f},
     .trousers = {0.12f, 0.12f, 0.14f},
     .vest = {0.25f, 0.27f, 0.3f},
     .skin = {0.9f, 0.75f, 0.62f},
     .helmet = {0.6f, 0.08f, 0.08f},
     .headgear = Headgear::Beret,
     .torso = TorsoGear::PlateCarrier},
};

struct PlayerRegistrations {
  PlayerRegistrations() {
    for (int i = 0; i < 3; ++i)
      engine::PrefabRegistry::Register("_Players/Player" + std::to_string(i),
                                       [i](GameObject& root) { BuildPlayer(root, Looks[i]); });
  }
};
const PlayerRegistrations players;

}  // namespace
}  // namespace content
