/*
 * Drives the real soldier through shooting, reloading, swapping, dropping, aiming, damage and
 * death. Requests go in as static events, as input would raise them, or as direct calls on the
 * player or the weapon; frames are then stepped and the public state is read back. Ammunition
 * counts are set by hand first, so the expected numbers don't depend on the stock a gun starts
 * with. Some checks come straight after a call with no frame between, which pins down that the
 * effect is immediate.
 */
#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/CharacterController.h"
#include "game/core/Events.h"
#include "game/player/EnemyBullet.h"
#include "game/player/Layers.h"
#include "tests/game/player/PlayerScene.h"

using namespace Warden;
using Warden::test::PlayerScene;

namespace {

struct Combat : PlayerScene {
  /// Holds fire for `frames` frames, as the input does while the button is down.
  void HoldFire(int frames) {
    // The request comes before the step, so every frame run here has a fresh one waiting.
    for (int i = 0; i < frames; ++i) {
      Corvid::Events::FireRequested.Call();
      Frames(1);
    }
  }
  /// Swaps and lets the change clip reach its exchange and end.
  void Swap(int slot) {
    Corvid::Events::SwapWeaponRequested.Call(slot);
    // 45 frames are 0.75 s. A check made sooner could still see the old weapon.
    Frames(45);
  }
};

// Handler for events that only need counting. The count is static and outlives a test, so a test
// sets it to 0 before subscribing; one that subscribes Count to two events gets their sum.
struct Counter {
  static inline int count = 0;
  static void Count() { ++count; }
};

}  // namespace

TEST_F(Combat, ThePlayerStartsWithThePistolDrawn) {
  ASSERT_NE(Weapon(), nullptr);
  EXPECT_EQ(Weapon()->gameObject()->Tag(), "TT33");
  EXPECT_TRUE(Weapon()->gameObject()->ActiveSelf());
  EXPECT_EQ(player->CurrentWeaponIndex, 0);
  EXPECT_FALSE(player->IsUnarmedMode);
  EXPECT_EQ(static_cast<int>(player->weaponSettings.AllWeapons.size()), 11);
}

TEST_F(Combat, HeldFireShootsNoFasterThanTheWeaponsRate) {
  PlayerWeapon* pistol = Weapon();
  // 100 rounds keep the magazine from running dry, since an automatic reload would upset the count
  // of shots.
  pistol->BulletsInMag = pistol->MagCapacity = 100;
  HoldFire(60);
  // One second at 0.3 s between shots: the first at once, then three more at most.
  EXPECT_EQ(100 - pistol->BulletsInMag, 4);
  EXPECT_TRUE(player->IsFire);
  Frames(2);
  EXPECT_FALSE(player->IsFire) << "drops at the end of the frame after the last request";
}

TEST_F(Combat, FireWhileTheGunIsPutAwayDoesNotJamIt) {
  PlayerWeapon* pistol = Weapon();
  pistol->BulletsInMag = pistol->MagCapacity = 100;
  // Five requests reach the inactive gun. They must neither spend a round nor leave a cool-down
  // running, which the single request after reactivation proves by taking 100 to 99.
  pistol->gameObject()->SetActive(false);  // as between weapon changes, before the gun is shown
  HoldFire(5);
  EXPECT_EQ(pistol->BulletsInMag, 100);
  pistol->gameObject()->SetActive(true);
  HoldFire(1);
  EXPECT_EQ(pistol->BulletsInMag, 99) << "the gun fires as soon as it is in hand";
}

TEST_F(Combat, TheLastBulletPlaysTheDryClipAndReloadsByItself) {
  PlayerWeapon* pistol = Weapon();
  pistol->BulletsInMag = 1;
  pistol->BulletsAmount = 10;
  Hear(&SoundManager::dryGunShotSound);
  HoldFire(1);
  EXPECT_EQ(pistol->BulletsInMag, 0);
  EXPECT_TRUE(Heard());
  EXPECT_TRUE(player->IsReloading);
  HoldFire(10);
  EXPECT_EQ(pistol->BulletsInMag, 0) << "no shot during the reload";
  // Ends with the reload, or gives up after the default 600 frames. The reserve of 10 then fills
  // the empty magazine with 8 and keeps 2.
  FramesUntil([&] { return !player->IsReloading; });
  EXPECT_EQ(pistol->BulletsInMag, 8);
  EXPECT_EQ(pistol->BulletsAmount, 2);
}

TEST_F(Combat, OutOfAmmunitionClicksAgainAfterASecondAndWithoutAVideoRaisesNothing) {
  Counter::count = 0;
  subscriptions.Add(Corvid::Events::GameOutOfAmmo, &Counter::Count);
  PlayerWeapon* pistol = Weapon();
  pistol->BulletsInMag = 1;
  pistol->BulletsAmount = 0;
  Hear(&SoundManager::dryGunShotSound);
  HoldFire(1);
  EXPECT_FALSE(player->IsReloading) << "an empty reserve cannot be reloaded";
  // The probe clip lasts 30 frames. Silence() cuts off any rest of the first click, so that a
  // later Heard() can only mean a new one: none by 60 frames after the request, one by 62.
  Frames(30);
  Silence();
  Frames(29);
  EXPECT_FALSE(Heard());
  Frames(2);
  EXPECT_TRUE(Heard()) << "the second dry click, a second later";
  EXPECT_EQ(Counter::count, 0);
}

TEST_F(Combat, ReloadMovesWhatFitsFromTheReserve) {
  struct Case {
    int inMag, reserve, capacity;
    bool canReload;
    int magAfter, reserveAfter;
  };
  // A reload moves the smaller of the free room and the reserve. With 7 of 30 loaded there is room
  // for 23: a reserve of 10 goes in whole, giving 17 and 0, while 100 gives 23, leaving 30 and 77.
  // A full magazine or an empty reserve refuses.
  const Case cases[] = {{7, 10, 30, true, 17, 0}, {7, 100, 30, true, 30, 77}, {30, 50, 30, false, 30, 50},
                        {5, 0, 30, false, 5, 0}};
  PlayerWeapon* w = Weapon();
  for (const Case& c : cases) {
    w->MagCapacity = c.capacity;
    w->BulletsInMag = c.inMag;
    w->BulletsAmount = c.reserve;
    EXPECT_EQ(w->CanReload(), c.canReload) << c.inMag << "/" << c.reserve;
    if (c.canReload) {
      // Start and finish are called back to back, without waiting for the clip; between them the
      // weapon must refuse to shoot.
      w->Reload();
      EXPECT_FALSE(w->CanShoot());
      w->ReloadFinished();
    }
    EXPECT_EQ(w->BulletsInMag, c.magAfter);
    EXPECT_EQ(w->BulletsAmount, c.reserveAfter);
  }
}

TEST_F(Combat, AReloadStartedDuringTheCoolDownKeepsTheWeaponBlocked) {
  PlayerWeapon* w = Weapon();
  w->BulletsInMag = 3;
  w->Fire(engine::Vector3(0, 1, 10));
  w->Reload();
  // The shot's cool-down ends within these 0.5 s. Its end must not lift the block set by the
  // reload, which only ReloadFinished() releases here.
  Frames(30);  // past the pistol's 0.3 s
  EXPECT_FALSE(w->CanShoot());
  w->ReloadFinished();
  EXPECT_TRUE(w->CanShoot());
}

TEST_F(Combat, SwappingToTheWeaponInTheHandsPutsItAwayAndAgainDrawsIt) {
  // Asking for the slot already in the hands toggles it: index 0 becomes -1 with no current
  // weapon, and the same request draws it again.
  Swap(0);
  EXPECT_TRUE(player->IsUnarmedMode);
  EXPECT_EQ(player->CurrentWeaponIndex, -1);
  EXPECT_EQ(Weapon(), nullptr);
  Swap(0);
  EXPECT_EQ(player->CurrentWeaponIndex, 0);
  ASSERT_NE(Weapon(), nullptr);
  EXPECT_TRUE(Weapon()->gameObject()->ActiveSelf());
  for (int ignored : {10, -1, 11}) {  // an empty slot, none, past the slots
    Swap(ignored);
    EXPECT_EQ(player->CurrentWeaponIndex, 0) << ignored;
  }
  Swap(3);
  EXPECT_EQ(Weapon()->gameObject()->Tag(), "SCAR");
  EXPECT_FALSE(player->weaponSettings.AllWeapons[0]->gameObject()->ActiveSelf());
}

TEST_F(Combat, DroppingTheWeaponInTheHandsUnarmsAtOnceAndWalkingIntoItTakesTheFirstEmptySlot) {
  Swap(5);
  PlayerWeapon* dropped = Weapon();
  // Opens a gap below the dropped weapon's slot. After the drop both 2 and 5 are empty, so the
  // pickup has to choose, and the lower one must win.
  player->weaponSettings.AllWeapons[2].Reset();
  Corvid::Events::DropWeaponRequested.Call(5);
  EXPECT_TRUE(player->IsUnarmedMode);
  EXPECT_EQ(player->CurrentWeaponIndex, -1);
  EXPECT_FALSE(player->weaponSettings.AllWeapons[5]);
  EXPECT_EQ(dropped->transform()->Parent(), nullptr) << "laid in the world by its pickup";
  EXPECT_TRUE(dropped->gameObject()->ActiveSelf());
  Corvid::Events::DropWeaponRequested.Call(3);
  EXPECT_TRUE(player->weaponSettings.AllWeapons[3]) << "unarmed players drop nothing";
  InputController::SetVerticalMovement(1);
  // Walks forward until the pickup fills the slot, for 2 s at most; if it never does, the check
  // after it fails instead of the loop running on.
  FramesUntil([&] { return player->weaponSettings.AllWeapons[2] == dropped; }, 120);
  InputController::SetVerticalMovement(0);
  EXPECT_EQ(player->weaponSettings.AllWeapons[2], dropped) << "the first empty slot, below the dropped one";
  Frames(45);
  EXPECT_EQ(player->CurrentWeaponIndex, 2);
  EXPECT_EQ(Weapon(), dropped);
}

TEST_F(Combat, HealthClampsAndTheLowHealthClipPlaysAtExactlyThirtyAndTen) {
  player->RefillHP(50);
  EXPECT_FLOAT_EQ(player->hp, 100);
  Hear(&SoundManager::lowHPSound);
  // A hit takes 5, so the first step lands on 30 and the last on 5. The clip belongs to the exact
  // values 30 and 10, not to the ranges below them.
  player->hp = 35;
  const struct {
    float hp;
    bool clip;
  } steps[] = {{30, true}, {25, false}, {20, false}, {15, false}, {10, true}, {5, false}};
  for (const auto& step : steps) {
    // No frames run between hits, so without this the clip started at 30 would still be playing at
    // 25 and be taken for a new one.
    Silence();
    player->OnBulletHit(nullptr);
    EXPECT_FLOAT_EQ(player->hp, step.hp);
    EXPECT_EQ(Heard(), step.clip) << step.hp;
    EXPECT_GT(effects->Weight(engine::EffectKind::BloodFlash), 0) << step.hp;
  }
  player->hp = 80;
  player->OnBulletHit(nullptr);
  EXPECT_GT(effects->Weight(engine::EffectKind::HitFlash), 0) << "above 30: the grey flash";
}

TEST_F(Combat, DeathStopsEverythingAndReviveRestoresFullHealth) {
  Counter::count = 0;
  // Death and revival share one counter: 1 after dying, still 1 after more damage to the dead
  // player, 2 after the revive.
  subscriptions.Add(Corvid::Events::PlayerDied, &Counter::Count);
  subscriptions.Add(Corvid::Events::PlayerRevived, &Counter::Count);
  player->AddDeltaHP(-250);
  EXPECT_FLOAT_EQ(player->hp, 0);
  EXPECT_FALSE(player->IsAlive);
  EXPECT_FALSE(player->GetComponent<engine::CharacterController>()->IsEnabled());
  EXPECT_EQ(Counter::count, 1);
  const PlayerWeapon* held = Weapon();
  // Read after death, so that a round spent by the fire request below would show. The weapon stays
  // current on a dead player, which is why it can be read at all.
  const int mag = held->BulletsInMag;
  Corvid::Events::FireRequested.Call();
  Corvid::Events::JumpRequested.Call();
  Frames(20);
  EXPECT_EQ(held->BulletsInMag, mag);
  player->AddDeltaHP(-5);
  EXPECT_EQ(Counter::count, 1) << "dies once";
  player->Revived();
  EXPECT_TRUE(player->IsAlive);
  EXPECT_FLOAT_EQ(player->hp, 100);
  EXPECT_TRUE(player->GetComponent<engine::CharacterController>()->IsEnabled());
  EXPECT_EQ(Counter::count, 2);
}

TEST_F(Combat, AimingTogglesAndALeavingActionEndsIt) {
  Corvid::Events::AimActivateRequested.Call();
  EXPECT_TRUE(player->IsAiming);
  Corvid::Events::AimActivateRequested.Call();
  EXPECT_FALSE(player->IsAiming);
  Corvid::Events::AimActivateRequested.Call();
  // Aiming is on again here, giving the reload something to cancel. Two rounds leave room in the
  // magazine, as a full one would refuse to reload.
  Weapon()->BulletsInMag = 2;
  Corvid::Events::ReloadRequested.Call();
  EXPECT_TRUE(player->IsReloading);
  EXPECT_FALSE(player->IsAiming) << "a reload leaves aiming";
  Corvid::Events::AimActivateRequested.Call();
  EXPECT_FALSE(player->IsAiming) << "no aiming while reloading";
}

TEST_F(Combat, TheSniperRifleAimsFirstPersonUnderTheScopeHolder) {
  Swap(9);
  PlayerWeapon* sniper = Weapon();
  ASSERT_EQ(sniper->gameObject()->Tag(), "AWM");
  // Remembered before aiming, because scoping hangs the rifle under another parent and leaving the
  // scope must put it back under this one.
  engine::Transform* hand = sniper->transform()->Parent();
  Corvid::Events::AimActivateRequested.Call();
  EXPECT_TRUE(sniper->IsScoping());
  EXPECT_EQ(sniper->transform()->Parent(), player->weaponSettings.ScopeHolderPos.Get());
  EXPECT_TRUE(sniper->ScopeSettings.Hands->ActiveSelf());
  // The parent changes with the request itself, but the scope picture fades in and out over
  // frames, so its weight is read only after 10.
  Frames(10);
  EXPECT_GT(effects->Weight(engine::EffectKind::SniperScope), 0.9f) << "the scope picture";
  const engine::Camera& view = *effects->GetComponent<engine::Camera>();
  EXPECT_FALSE(view.CullingMask.Contains(Layers::PlayerLayer)) << "the rifle and hands fill the lens";
  Corvid::Events::AimActivateRequested.Call();
  EXPECT_EQ(sniper->transform()->Parent(), hand);
  EXPECT_FALSE(sniper->ScopeSettings.Hands->ActiveSelf());
  EXPECT_TRUE(view.CullingMask.Contains(Layers::PlayerLayer));
  Frames(10);
  EXPECT_FLOAT_EQ(effects->Weight(engine::EffectKind::SniperScope), 0);
}

// The body falls and lies with its arms let go of the weapon (the weapon layer would hold them
// up round it), the weapon flat on the ground before the chest, not pointing at the sky; a revive
// stands it up holding the weapon again.
TEST_F(Combat, TheDeadBodyLiesAndLetsGoOfTheWeaponUntilRevived) {
  auto* animator = player->GetComponent<engine::Animator>();
  const engine::Transform* hips = player->transform()->Find("Hips");
  const engine::Transform* head = player->transform()->Find("Hips/Spine/Chest/Neck/Head");
  const engine::Transform* rightHand = player->transform()->Find("Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand");
  const engine::Transform* leftHand = player->transform()->Find("Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand");
  ASSERT_TRUE(hips && head && rightHand && leftHand);
  // Measured from the player's own origin, so the limits below don't depend on where the floor
  // lies.
  auto height = [&](const engine::Transform* t) { return t->Position().y - Y(); };
  auto grip = [&] { return glm::distance(rightHand->Position(), Weapon()->transform()->Position()); };
  auto leftPinned = [&] { return animator->GetIKPositionWeight(engine::AvatarIKGoal::LeftHand); };
  const float standing = height(hips);
  const float held = grip();
  const std::string startState = animator->GetCurrentStateInfo().Name;
  // The left hand must be fully pinned to the weapon while alive; otherwise the 0 expected after
  // death would prove nothing.
  ASSERT_EQ(leftPinned(), 1);

  player->AddDeltaHP(-100);
  Frames(90);  // the death clip has laid the body down
  EXPECT_LT(height(hips), 0.3f) << "the body does not lie";
  EXPECT_LT(height(head), 0.45f) << "the head is up";
  for (const engine::Transform* t : {rightHand, leftHand})
    EXPECT_LT(height(t), 0.45f) << t->gameObject()->Name << " is raised";
  EXPECT_LT(height(Weapon()->transform()), 0.15f) << "the weapon is off the ground";
  // Forward() has length 1, so its y is the sine of the tilt; 0.2 allows about 11 degrees up or
  // down.
  EXPECT_LT(std::abs(Weapon()->transform()->Forward().y), 0.2f) << "the weapon does not lie flat";
  EXPECT_EQ(leftPinned(), 0) << "the left hand still holds the weapon";

  player->Revived();
  Frames(30);
  EXPECT_EQ(animator->GetCurrentStateInfo().Name, startState);
  EXPECT_NEAR(height(hips), standing, 0.05f);
  EXPECT_NEAR(grip(), held, 0.05f) << "the right hand is not back on the weapon";
  EXPECT_EQ(leftPinned(), 1);
}

TEST_F(Combat, ReviveInTheFrameOfDeathDoesNotFallLater) {
  auto* animator = player->GetComponent<engine::Animator>();
  const std::string startState = animator->GetCurrentStateInfo().Name;
  player->AddDeltaHP(-100);
  // No frame passes between death and revival. A death trigger left set would make the living
  // soldier fall on a later frame, which the 60 frames give it time to do.
  player->Revived();  // before the animator took the death trigger
  Frames(60);
  EXPECT_EQ(animator->GetCurrentStateInfo().Name, startState);
}
