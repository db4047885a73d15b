#pragma once
// A floor and a small hand-built car (body box, four wheel colliders, seat and stand points)
// whose geometry tests can reason about; with the shared event-leak check and input reset.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/Events.h"
#include "game/input/InputController.h"
#include "game/player/Layers.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleHP.h"
#include "game/vehicles/WheelDrive.h"
#include "tests/support/EventLeakCheck.h"
#include "tests/support/InputReset.h"

namespace Warden::test {

/// The car's parts. Its root stands at the given point; it faces +Z.
struct TestCar {
  engine::GameObject* root = nullptr;
  Vehicle* vehicle = nullptr;
  WheelDrive* drive = nullptr;
  VehicleHP* hp = nullptr;
  engine::Rigidbody* body = nullptr;
  engine::GameObject* shell = nullptr;  // the body box, 0.9 above the root
  std::vector<engine::WheelCollider*> front, rear;

  static engine::Transform* Point(engine::GameObject* parent, const char* name, const engine::Vector3& at) {
    engine::GameObject* g = parent->GetEngine().CreateGameObject(name);
    g->transform()->SetParent(parent->transform(), false);
    g->transform()->SetLocalPosition(at);
    return g->transform();
  }

  TestCar(engine::Engine& engine, const engine::Vector3& at) {
    engine.BeginConstruction();
    root = engine.CreateGameObject("TestCar");
    root->transform()->SetPosition(at);
    body = root->AddComponent<engine::Rigidbody>();
    body->SetMass(1000);
    shell = Point(root, "Body", {0, 0.9f, 0})->gameObject();
    shell->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 0.8f, 4});
    for (float z : {1.3f, -1.3f})
      for (float x : {-0.8f, 0.8f}) {
        auto* wheel = Point(root, "Wheel", {x, 0.7f, z})->gameObject()->AddComponent<engine::WheelCollider>();
        wheel->Radius = 0.4f;
        (z > 0 ? front : rear).push_back(wheel);
      }
    vehicle = root->AddComponent<Vehicle>();
    vehicle->playerSit = Point(root, "Sit", {-0.4f, 0.6f, 0});
    vehicle->playerStand = Point(root, "Stand", {-2, 0, 0});
    vehicle->playerStand->SetLocalEulerAngles({0, 90, 0});
    drive = root->AddComponent<WheelDrive>();
    hp = root->AddComponent<VehicleHP>();
    root->SetLayerRecursively(Layers::VehicleLayer);
    engine.EndConstruction();
  }

  std::vector<engine::WheelCollider*> Wheels() const {
    std::vector<engine::WheelCollider*> all = front;
    all.insert(all.end(), rear.begin(), rear.end());
    return all;
  }

  /// A looping engine sound on the car.
  engine::AudioSource* AddIdleSound() {
    auto* source = root->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetClip(engine::AudioClip::FromFloat("engine", std::vector<float>(4410, 0.3f), 1, 22050));
    vehicle->idleSound = source;
    return source;
  }
};

}  // namespace Warden::test
