#pragma once
// A bare player and a camera rig behind it, for the camera's tests: the player stands at the
// origin on the "Player" layer, the pivot sits 1.6 above the rig and the container 0.5 right and
// 3 behind the pivot. Look input is set on InputController and reset for every test.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "game/input/InputController.h"
#include "game/player/Layers.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"
#include "game/player/TPSCamera.h"
#include "tests/support/FrameSteps.h"
#include "tests/support/InputReset.h"

namespace Warden::test {

struct CameraRig : ::testing::Test {
  static constexpr float Dt = 1.0f / 60;

  // The bare player has no sounds and no scope positions; its complaints are not under test.
  engine::LogCapture log;
  engine::Engine engine;
  PlayerBehaviour* player = nullptr;
  PlayerWeapon* weapon = nullptr;
  engine::Transform* scopePosition = nullptr;
  TPSCamera* camera = nullptr;
  engine::Transform *pivot = nullptr, *container = nullptr, *view = nullptr;

  CameraRig() {
    ResetInput();
    MakeWeapon();  // before the player, so it does not look for the player's scope positions
    engine::GameObject* body = engine.CreateGameObject("player");
    body->Layer = Layers::PlayerLayer;
    player = body->AddComponent<PlayerBehaviour>();
    player->weaponSettings.CurrentWeapon = weapon;
    engine.BeginConstruction();
    engine::GameObject* rig = engine.CreateGameObject("rig");
    pivot = Child(rig->transform(), "pivot", {0, 1.6f, 0});
    container = Child(pivot, "container", {0.5f, 0, -3});
    view = Child(container, "camera", {0, 0, 0});
    view->gameObject()->AddComponent<engine::Camera>();
    camera = rig->AddComponent<TPSCamera>();
    camera->pivot = pivot;
    camera->cameraContainer = container;
    camera->cameraTransform = view;
    camera->target = body->transform();
    engine.EndConstruction();
  }
  ~CameraRig() override { ResetInput(); }

  engine::Transform* Child(engine::Transform* parent, const char* name, const engine::Vector3& localPosition) {
    engine::Transform* t = engine.CreateGameObject(name)->transform();
    t->SetParent(parent, false);
    t->SetLocalPosition(localPosition);
    return t;
  }
  // A rifle in the player's hands whose scope puts the camera 0.3 right and 1 behind the pivot.
  void MakeWeapon() {
    engine::GameObject* gun = engine.CreateGameObject("rifle");
    weapon = gun->AddComponent<PlayerWeapon>();
    scopePosition = Child(gun->transform(), "scope", {0.3f, 0, -1});
    weapon->ScopeSettings.CameraPosition = scopePosition;
    weapon->ScopeSettings.FieldOfView = 40;
  }
  void Frames(int n, float dt = Dt) { engine::test::StepFrames(engine, n, dt); }
  void Seconds(float seconds) { engine::test::StepSeconds(engine, seconds, Dt); }
  // One frame with this look input, then none.
  void Look(float horizontal, float vertical) {
    InputController::SetHorizontalRotation(horizontal);
    InputController::SetVerticalRotation(vertical);
    Frames(1);
    InputController::SetHorizontalRotation(0);
    InputController::SetVerticalRotation(0);
  }
  // The pivot's pitch, wrapped into −180..180 (positive looks down).
  float Pitch() const { return engine::Mathf::DeltaAngle(0, pivot->LocalEulerAngles().x); }
  // The camera's roll, wrapped into −180..180.
  float Roll() const { return engine::Mathf::DeltaAngle(0, view->LocalEulerAngles().z); }
  float Yaw() const { return camera->transform()->EulerAngles().y; }
};

}  // namespace Warden::test
