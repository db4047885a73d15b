/*
 * Covers the helpers around the soldier: automatic fire, drawing the weapon chosen in the menu,
 * boarding a vehicle, and weapon sway. Each test changes one condition at a time on the shared
 * scene and compares ammunition, activity or local position before and after. Weapon changes and
 * smoothed motion need frames to settle, so the number of frames stepped is part of what is
 * checked.
 */
#include "engine/physics/CharacterController.h"
#include "game/core/Events.h"
#include "game/player/PlayerWeapon.h"
#include "game/mission/SaveLoad.h"
#include "game/player/AutoshootTarget.h"
#include "game/player/PlayerAutoshoot.h"
#include "game/player/SelectMenuWeaponUtil.h"
#include "game/player/WeaponSway.h"
#include "tests/game/player/PlayerScene.h"

using namespace Warden;
using Warden::test::PlayerScene;

namespace {

// A target whose life the test switches directly, without any damage.
struct Target : engine::Behaviour, AutoshootTarget {
  bool alive = true;
  bool IsAliveTarget() const override { return alive; }
};

using Extras = PlayerScene;

}  // namespace

TEST_F(Extras, AutoshootFiresOnlyWhileTheAimRestsOnALivingTarget) {
  engine::GameObject* enemy = Box("Enemy", {0, 1.6f, 10}, {1, 1, 1});
  // The arm spans z 9.3 to 9.5, in front of the enemy's face at 9.5, so the ray meets the arm
  // first. Target sits on the parent, so autoshoot has to find it from the part that was hit.
  engine::GameObject* part = Box("Arm", {0, 1.6f, 9.4f}, {0.2f, 0.2f, 0.2f});
  part->transform()->SetParent(enemy->transform());
  Target* target = enemy->AddComponent<Target>();
  auto* autoshoot = player->GetComponent<PlayerAutoshoot>();
  autoshoot->isEnabled = true;
  PlayerWeapon* pistol = Weapon();
  pistol->BulletsInMag = pistol->MagCapacity = 50;
  Frames(60);
  EXPECT_EQ(player->FireHitObject.Get(), part->transform()) << "the aim ray through the screen centre";
  EXPECT_EQ(50 - pistol->BulletsInMag, 4) << "every frame, within the pistol's rate";
  // The two reasons not to fire are tried apart: a dead target with autoshoot on, then a living
  // one with it off.
  target->alive = false;
  const int mag = pistol->BulletsInMag;
  Frames(60);
  EXPECT_EQ(pistol->BulletsInMag, mag);
  autoshoot->isEnabled = false;
  target->alive = true;
  Frames(60);
  EXPECT_EQ(pistol->BulletsInMag, mag);
}

TEST_F(Extras, TheMenuWeaponIsDrawnUnlessAlreadyInTheHands) {
  SaveLoad::SetWeaponTag("M4A1");
  SelectMenuWeaponUtil util(*player);
  util.SelectMenuWeapon();
  Frames(45);
  EXPECT_EQ(Weapon()->gameObject()->Tag(), "M4A1");
  // A plain swap request for the held weapon would put it away; the menu selection must leave it
  // drawn.
  util.SelectMenuWeapon();
  Frames(45);
  EXPECT_FALSE(player->IsUnarmedMode) << "selecting it again does not put it away";
  SaveLoad::SetWeaponTag("");
}

TEST_F(Extras, BoardingHidesTheWeaponAndLeavingRestoresCollisionsTwoPhysicsStepsLater) {
  auto* controller = player->GetComponent<engine::CharacterController>();
  PlayerWeapon* held = Weapon();
  Corvid::Events::PlayerGetInVehicle.Call();
  player->IsDrivingVehicle = true;
  EXPECT_FALSE(held->gameObject()->ActiveSelf());
  EXPECT_FALSE(controller->DetectCollisions());
  const engine::Vector3 at = player->transform()->Position();
  InputController::SetVerticalMovement(1);
  Frames(10);
  EXPECT_EQ(player->transform()->Position(), at) << "the vehicle moves the body";
  player->IsDrivingVehicle = false;
  Corvid::Events::PlayerGetOutVehicle.Call();
  // The weapon returns with the event itself, while collisions are still off one frame later and
  // back after three.
  EXPECT_TRUE(held->gameObject()->ActiveSelf());
  Frames(1);
  EXPECT_FALSE(controller->DetectCollisions());
  Frames(2);
  EXPECT_TRUE(controller->DetectCollisions());
}

TEST_F(Extras, TheHeldWeaponSwaysAgainstTheLookOnlyWhileAiming) {
  PlayerWeapon* held = Weapon();
  const engine::Vector3 rest = held->transform()->LocalPosition();
  InputController::SetHorizontalRotation(100);  // far past the 0.03 limit
  Frames(30);
  EXPECT_EQ(held->transform()->LocalPosition(), rest);
  player->IsAiming = true;
  // Two seconds let the smoothed sway settle at its limit, 0.03 to the side opposite the look.
  // Leaving aim skips the smoothing and restores the rest position in one frame.
  Frames(120);
  EXPECT_NEAR(held->transform()->LocalPosition().x, rest.x - 0.03f, 1e-3f);
  player->IsAiming = false;
  Frames(1);
  EXPECT_EQ(held->transform()->LocalPosition(), rest);
}

TEST_F(Extras, AScopedRifleSwaysAboutItsScopePoseBelowTheEye) {
  player->SetCurrentWeapon(9);
  Frames(45);
  PlayerWeapon* rifle = Weapon();
  ASSERT_TRUE(rifle && rifle->ScopeSettings.IsFPS);
  Corvid::Events::AimActivateRequested.Call();
  // With no look input the sway has nothing to add, so the rifle must come to rest on the scope
  // pose itself and not on its pose in the hand.
  Frames(60);
  ASSERT_TRUE(rifle->IsScoping());
  const engine::Vector3 pose = rifle->ScopeSettings.WeaponLocalPositionRotation->LocalPosition();
  EXPECT_LT(glm::distance(rifle->transform()->LocalPosition(), pose), 1e-3f);
  Corvid::Events::AimActivateRequested.Call();
  Frames(1);
  EXPECT_FALSE(rifle->IsScoping());
}
