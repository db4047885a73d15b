#pragma once
// A tiny scene for physics tests: an engine, its world and builders for common bodies.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine::test {

class PhysicsScene : public ::testing::Test {
 protected:
  Engine engine;

  PhysicsWorld& World() { return engine.Scenes().ActiveScene().GetService<PhysicsWorld>(); }

  /// A static box centred at `position`.
  GameObject* Box(const std::string& name, const Vector3& position, const Vector3& size, int layer = 0) {
    GameObject* g = engine.CreateGameObject(name);
    g->Layer = layer;
    g->transform()->SetPosition(position);
    g->AddComponent<BoxCollider>()->SetSize(size);
    return g;
  }
  /// A floor whose top face is at y = 0.
  GameObject* Floor(int layer = 0) { return Box("Floor", {0, -0.5f, 0}, {200, 1, 200}, layer); }
  /// A dynamic sphere.
  Rigidbody* Ball(const std::string& name, const Vector3& position, float radius = 0.5f, float mass = 1) {
    GameObject* g = engine.CreateGameObject(name);
    g->transform()->SetPosition(position);
    g->AddComponent<SphereCollider>()->SetRadius(radius);
    Rigidbody* body = g->AddComponent<Rigidbody>();
    body->SetMass(mass);
    return body;
  }
  /// Runs `n` frames of one fixed step each.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(engine.GetTime().FixedDeltaTime());
  }
};

}  // namespace engine::test
