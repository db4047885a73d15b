// The camera and footsteps on the real player soldier, driven by the same requests input raises.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "PlayerScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/player/FootstepSounds.h"
#include "game/player/TPSCamera.h"

using namespace engine;
using Corvid::Events;
using Warden::InputController;

namespace {

// The main camera of the player's scene, hung on a rig whose target is left to the player.
struct CameraScene : Warden::test::PlayerScene {
  Warden::TPSCamera* camera = nullptr;
  Transform *pivot = nullptr, *container = nullptr;

  CameraScene() {
    // The rig is put together inside this bracket, so the camera's pivot, container and view are
    // all set by the time EndConstruction() is called.
    engine.BeginConstruction();
    GameObject* rig = engine.CreateGameObject("Rig");
    pivot = Child(rig->transform(), "Pivot", {0, 1.6f, 0});
    container = Child(pivot, "Container", {0.5f, 0, -3});
    Transform* view = MainCameraTransform();
    view->SetParent(container, false);
    // Zeroed because the camera was placed in the world by the scene; from here its place comes
    // from the pivot and the container.
    view->SetLocalPosition(Vector3(0));
    camera = rig->AddComponent<Warden::TPSCamera>();
    camera->pivot = pivot;
    camera->cameraContainer = container;
    camera->cameraTransform = view;
    engine.EndConstruction();
    Frames(1);
  }
  Transform* Child(Transform* parent, const char* name, const Vector3& at) {
    Transform* t = engine.CreateGameObject(name)->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition(at);
    return t;
  }
  Transform* MainCameraTransform() { return engine.Find("Camera")->transform(); }
  // Euler angles may read 350 for a view 10 degrees the other way; DeltaAngle turns that into -10,
  // so limits can be compared with a sign.
  float Pitch() const { return Mathf::DeltaAngle(0, pivot->LocalEulerAngles().x); }
  // Applies a look for exactly one frame and then lets go, so the turn is a single known step.
  void Look(float horizontal, float vertical) {
    InputController::SetHorizontalRotation(horizontal);
    InputController::SetVerticalRotation(vertical);
    Frames(1);
    InputController::SetHorizontalRotation(0);
    InputController::SetVerticalRotation(0);
  }
};

}  // namespace

TEST_F(CameraScene, FollowsAndTurnsTheSoldier) {
  Look(30, 0);
  Frames(1);
  EXPECT_NEAR(player->transform()->EulerAngles().y, camera->transform()->EulerAngles().y, 1e-3f);
  // One frame of look 30 turns the rig by 30 * 10 / 60 = 5 degrees.
  EXPECT_NEAR(camera->transform()->EulerAngles().y, 30 * 10 * Dt, 1e-3f);
  InputController::SetVerticalMovement(1);
  Frames(60);
  InputController::SetVerticalMovement(0);
  EXPECT_GT(glm::length(player->transform()->Position()), 1) << "the soldier walked where the camera looks";
  EXPECT_NEAR(glm::distance(camera->transform()->Position(), player->transform()->Position()), 0, 1e-4f);
}

TEST_F(CameraScene, CrouchingDropsTheViewAndLowersThePitchLimit) {
  // Pushes the view well past its limit; the following frames let the smoothed pitch arrive at 70.
  Look(0, -200);
  Frames(120);
  ASSERT_NEAR(Pitch(), 70, 0.01f);
  Events::CrouchRequested.Call();
  ASSERT_TRUE(player->IsCrouching);
  Frames(1);
  // The stored rotation is cut to the crouching limit within one frame, while the pivot itself
  // eases towards it over the frames that follow.
  EXPECT_FLOAT_EQ(camera->playerState->pivotCurrentLocalRotation.x, 55);
  Frames(60);
  EXPECT_NEAR(Pitch(), 55, 0.01f);
  EXPECT_NEAR(pivot->LocalPosition().y, 1.2f, 1e-4f);
  Events::CrouchRequested.Call();
  Frames(60);
  EXPECT_NEAR(pivot->LocalPosition().y, 1.6f, 1e-4f);
}

TEST_F(CameraScene, AShotKicksTheViewAndRollsTheCameraBack) {
  Warden::PlayerWeapon* weapon = Weapon();
  ASSERT_NE(weapon, nullptr);
  const float before = camera->playerState->pivotCurrentLocalRotation.x;
  Events::FireRequested.Call();
  // Read with no frame between, because the kick is applied inside the request. It lowers x, so
  // before minus after is positive.
  const float kick = before - camera->playerState->pivotCurrentLocalRotation.x;
  EXPECT_GE(kick, weapon->MinDeviationAlongY);
  EXPECT_LE(kick, weapon->MaxDeviationAlongY);
  EXPECT_TRUE(camera->ContainsSequence(Warden::TPSCamera::FireShakeSequenceID));
  // Half the time between shots, where the roll is at its greatest: for 0.3 s about 9 frames. The
  // roll may go to either side, hence the absolute value.
  Frames(static_cast<int>(weapon->ShootFrequency * 0.5f / Dt));
  EXPECT_NEAR(std::abs(Mathf::DeltaAngle(0, MainCameraTransform()->LocalEulerAngles().z)), weapon->CameraShakeForce,
              0.5f);
  // The shake must end by itself, leaving no sequence behind and no remaining tilt on the camera.
  Frames(60);
  EXPECT_FALSE(camera->ContainsSequence(Warden::TPSCamera::FireShakeSequenceID));
  EXPECT_NEAR(Mathf::Angle(MainCameraTransform()->LocalRotation(), Mathf::Identity()), 0, 1e-3f);
}

TEST_F(CameraScene, AimingZoomsToTheWeaponsScopeAndDeathFreezesTheViewUntilRevive) {
  Warden::PlayerWeapon* weapon = Weapon();
  ASSERT_NE(weapon, nullptr);
  Events::AimActivateRequested.Call();
  ASSERT_TRUE(player->IsAiming);
  EXPECT_EQ(camera->CurrentState(), camera->playerAimingState.get());
  // 0.2 s is enough for the container and the field of view to reach the weapon's own scope
  // settings.
  Frames(12);
  EXPECT_NEAR(glm::distance(container->LocalPosition(), weapon->ScopeSettings.CameraPosition->LocalPosition()), 0,
              1e-3f);
  EXPECT_NEAR(camera->GetCamera()->FieldOfView, weapon->ScopeSettings.FieldOfView, 1e-3f);

  player->DecreaseHP(1000);
  ASSERT_FALSE(player->IsAlive);
  EXPECT_EQ(camera->CurrentState(), camera->noMovementState.get()) << "through the player state into no movement";
  const Vector3 rig = camera->transform()->Position();
  // Moves the body away, then asks for aim and a look as well: a dead player's camera must not
  // follow any of them.
  player->transform()->SetPosition(rig + Vector3(4, 0, 0));
  Events::AimActivateRequested.Call();
  Look(20, 20);
  EXPECT_EQ(camera->transform()->Position(), rig);
  player->Revived();
  EXPECT_EQ(camera->CurrentState(), camera->playerState.get());
  // One frame after the revive the rig has caught up with the body, 4 units from where the view
  // was frozen.
  Frames(1);
  EXPECT_NEAR(glm::distance(camera->transform()->Position(), player->transform()->Position()), 0, 1e-4f);
}

TEST_F(CameraScene, WalkingOnATexturedFloorSoundsItsSteps) {
  auto concrete = std::make_shared<Texture>(PixelBuffer(1, 1));
  auto material = std::make_shared<Material>();
  // The same texture object goes on the floor and into the table below, which is what links the
  // floor to its step sounds.
  material->MainTexture = concrete;
  // The scene's floor is only a collider, so it needs a renderer to carry a material.
  engine.Find("Floor")->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
  auto table = std::make_shared<Warden::FootsetpData>();
  table->textureTypes.push_back(
      {"concrete", {concrete}, {AudioClip::FromFloat("step", std::vector<float>(50), 1, 1000)}});
  Warden::FootstepSounds* steps = player->GetComponent<Warden::FootstepSounds>();
  ASSERT_NE(steps, nullptr);
  // Replaces the soldier's own table, so the only step sound it can find is the one made here.
  steps->footsetpData = table;
  Frames(60);
  EXPECT_FALSE(steps->audioSource->IsPlaying()) << "standing still";
  InputController::SetVerticalMovement(1);
  int heard = 0;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    // The clip lasts 50 / 1000 s, three frames, so a single look at the end could miss it. The sum
    // counts frames with sound, not steps.
    heard += steps->audioSource->IsPlaying() ? 1 : 0;
  }
  InputController::SetVerticalMovement(0);
  EXPECT_GT(heard, 0) << "the walk clip's foot contacts play steps";
}
