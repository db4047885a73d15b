/*
 * Checks the soldier's speed, jump, fall, crouch, run and noise rules against exact numbers, one
 * frame of 1/60 s at a time. Stick values go in through InputController and are smoothed over
 * several frames, so the tests step until they settle before reading. Where a rule depends on a
 * state such as firing or reloading, the flag is written straight onto the player. The last test
 * builds its own engine, because it needs a player that is set up wrongly.
 */
#include <cmath>

#include "engine/core/LogCapture.h"
#include "engine/physics/CharacterController.h"
#include "game/core/Events.h"
#include "game/player/Layers.h"
#include "tests/game/player/PlayerScene.h"

using namespace Warden;
using Warden::test::PlayerScene;

namespace {

struct Movement : PlayerScene {
  float Forward() const { return player->GetComponent<engine::Animator>()->GetFloat("Forward"); }
  engine::CharacterController* Controller() const { return player->GetComponent<engine::CharacterController>(); }
};

// Plain counters for the two event handlers. They keep their values between tests, so they are
// zeroed before use.
int crouched = 0, stood = 0;
void OnCrouch() { ++crouched; }
void OnStand() { ++stood; }

}  // namespace

TEST_F(Movement, ReleasingTheStickFallsLinearlyToZeroInATenthOfASecondAtFullSpeed) {
  InputController::SetVerticalMovement(1);
  Frames(10);
  ASSERT_FLOAT_EQ(Forward(), 1);
  InputController::SetVerticalMovement(0);
  // Three frames at 10 units a second take off 3 * 10 / 60 = 0.5. The next frame still covers the
  // full 4 / 60, as the remaining value gives a direction and not a speed, and two more bring it
  // to 0.
  Frames(3);
  EXPECT_NEAR(Forward(), 0.5f, 1e-4f) << "10 units a second, not an exponential approach";
  const float before = player->transform()->Position().z;
  Frames(1);
  EXPECT_NEAR(player->transform()->Position().z - before, 4 * Dt, 1e-3f) << "normalised: full walking speed";
  Frames(2);
  EXPECT_FLOAT_EQ(Forward(), 0);
}

TEST_F(Movement, AJumpRisesAtEightForAQuarterSecondAndRepeatedRequestsDoNothing) {
  const float start = Y();
  Corvid::Events::JumpRequested.Call();
  Frames(3);
  EXPECT_NEAR(Y() - start, 3 * 8 * Dt, 1e-3f);
  Corvid::Events::JumpRequested.Call();  // during the phase
  // Frame 15 in all, the end of the 0.25 s phase, about 2 units up. The tolerance of 0.15 covers
  // one frame of rise, 8 / 60 = 0.13. Had the second request restarted the phase at frame 3, the
  // player would still be rising two frames from now.
  Frames(12);
  const float top = Y();
  EXPECT_NEAR(top - start, 0.25f * 8, 0.15f);
  Frames(2);
  EXPECT_LT(Y(), top) << "the phase ended after 0.25 s despite the second request";
  Corvid::Events::JumpRequested.Call();  // airborne
  Frames(1);
  EXPECT_LT(Y(), top);
}

TEST_F(Movement, TheFallStartsAt1Point2AndGrowsBy9Point81EachSecond) {
  // High enough that the floor is not reached: a second of this fall covers only about 6 units.
  player->transform()->SetPosition({0, 40, 0});
  Frames(1);
  float last = Y();
  Frames(1);
  // In the second frame gravity has been added twice: 1.2 + 2 * 9.81 / 60 = 1.53 units a second.
  EXPECT_NEAR(last - Y(), (1.2f + 2 * 9.81f * Dt) * Dt, 2e-3f);
  for (int i = 0; i < 58; ++i) {
    last = Y();
    Frames(1);
  }
  EXPECT_NEAR((last - Y()) / Dt, 1.2f + 9.81f, 0.2f) << "about 11 after a second, no terminal speed";
}

TEST_F(Movement, CrouchTogglesTheControllerShapeAndAJumpWhileCrouchedOnlyStands) {
  crouched = stood = 0;
  subscriptions.Add(Corvid::Events::PlayerCrouch, &OnCrouch);
  subscriptions.Add(Corvid::Events::PlayerStand, &OnStand);
  Corvid::Events::CrouchRequested.Call();
  EXPECT_TRUE(player->IsCrouching);
  EXPECT_FLOAT_EQ(Controller()->Height(), 1.2f);
  // The centre is half the height, here and when standing, which keeps the bottom of the shape at
  // the feet.
  EXPECT_EQ(Controller()->Centre(), engine::Vector3(0, 0.6f, 0));
  Frames(5);
  const float ground = Y();
  Corvid::Events::JumpRequested.Call();
  Frames(5);
  EXPECT_FALSE(player->IsCrouching);
  EXPECT_FLOAT_EQ(Controller()->Height(), 1.8f);
  EXPECT_EQ(Controller()->Centre(), engine::Vector3(0, 0.9f, 0));
  // A real jump would have risen 5 * 8 / 60 = 0.67 by now.
  EXPECT_NEAR(Y(), ground, 0.02f) << "no jump";
  EXPECT_EQ(crouched, 1);
  EXPECT_EQ(stood, 1);
}

TEST_F(Movement, RunNeedsForwardAboveAThirdUnlessUnarmedAndNothingElseGoingOn) {
  struct Case {
    const char* name;
    float forward, strafe;
    bool unarmed, aiming, crouching, reloading, firing, runs;
  };
  const Case cases[] = {
      {"forward", 1, 0, false, false, false, false, false, true},
      {"forward at 0.3", 0.3f, 0, false, false, false, false, false, false},
      {"sideways armed", 0, 1, false, false, false, false, false, false},
      {"sideways unarmed", 0, 1, true, false, false, false, false, true},
      {"backwards unarmed", -1, 0, true, false, false, false, false, true},
      {"aiming", 1, 0, false, true, false, false, false, false},
      {"crouching", 1, 0, false, false, true, false, false, false},
      {"reloading", 1, 0, false, false, false, true, false, false},
      {"firing", 1, 0, false, false, false, false, true, false},
  };
  // Run stays requested for every row, so only the row's own conditions decide.
  InputController::SetIsRun(true);
  for (const Case& c : cases) {
    InputController::SetVerticalMovement(c.forward);
    InputController::SetHorizontalMovement(c.strafe);
    player->IsUnarmedMode = c.unarmed;
    player->IsAiming = c.aiming;
    player->IsCrouching = c.crouching;
    player->IsReloading = c.reloading;
    player->IsFire = c.firing;
    // Lets the smoothed stick value settle. At 10 units a second the swing from -1 in the
    // backwards row to 1 in the next takes 0.2 s, which is these 12 frames.
    Frames(12);
    player->IsFire = c.firing;  // the flag is the fire routine's; hold it for the decision
    Frames(1);
    EXPECT_EQ(player->IsRunning, c.runs) << c.name;
  }
}

TEST_F(Movement, NoiseFollowsTheFirstMatchingRule) {
  struct Case {
    const char* name;
    float forward;
    bool firing, reloading, crouching;
    float noise;
  };
  const Case cases[] = {
      {"still", 0, false, false, false, 0},       {"still reloading", 0, false, true, false, 3},
      {"firing while still", 0, true, false, false, 30}, {"walking", 1, false, false, false, 5},
      {"crouch walking", 1, false, false, true, 3},
  };
  for (const Case& c : cases) {
    InputController::SetVerticalMovement(c.forward);
    Frames(10);
    // Flags are set after the frames and read at once, so no update can change them in between.
    // The rows overlap on purpose: firing beats standing still, and crouching beats the 5 of
    // walking.
    player->IsFire = c.firing;
    player->IsReloading = c.reloading;
    player->IsCrouching = c.crouching;
    EXPECT_FLOAT_EQ(player->Noise(), c.noise) << c.name;
  }
  // Crouching has to be cleared before the jump, or the request would only stand the player up.
  player->IsFire = player->IsReloading = player->IsCrouching = false;
  InputController::SetVerticalMovement(0);
  Frames(10);
  Corvid::Events::JumpRequested.Call();
  EXPECT_FLOAT_EQ(player->Noise(), 7) << "upward jump phase";
  // The jump phase is still running, so 30 instead of 7 shows that driving is tested first.
  player->IsDrivingVehicle = true;
  EXPECT_FLOAT_EQ(player->Noise(), 30) << "driving";
  player->IsDrivingVehicle = false;
}

TEST(PlayerLayer, APlayerOffThePlayerLayerIsReported) {
  // Declared before the engine, so it is listening when the component is added and outlives it.
  engine::LogCapture log;
  engine::Engine engine;
  engine::GameObject* body = engine.CreateGameObject("player");
  body->AddComponent<PlayerBehaviour>();
  EXPECT_EQ(log.Count("Player has to be layered as Player."), 1);
  EXPECT_EQ(engine::LayerMask::NameToLayer("EnemyDamagable"), Layers::EnemyDamagableLayer);
}
