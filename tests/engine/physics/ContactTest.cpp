/*
 * Checks which objects receive trigger and collision hooks, how often, and with what data.
 * Recorder components log hooks as text, the scene is stepped frame by frame, and the logs are
 * compared with exact lists, so a repeated or unexpected event fails as surely as a missing one.
 * Later tests cover objects switched off from inside a hook and require that steady contacts
 * allocate no memory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "tests/support/AllocationCounter.h"

using namespace engine;
using engine::test::PhysicsScene;

namespace {

// Records the physics hooks it receives as "hook:other".
struct ContactRecorder : Behaviour {
  std::vector<std::string> events;
  // Copies of the collisions received, in arrival order, so their details can be examined once the
  // frames have run.
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider& other) override { events.push_back("enter:" + other.gameObject()->Name); }
  void OnTriggerExit(Collider& other) override { events.push_back("exit:" + other.gameObject()->Name); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("collision:" + c.GameObject->Name);
    collisions.push_back(c);
  }
};

// Deactivates a target the first time it is touched.
struct Deactivator : Behaviour {
  // Has to be set before the first contact, because the hooks use it unchecked.
  GameObject* target = nullptr;
  void OnTriggerEnter(Collider&) override { target->SetActive(false); }
  void OnCollisionEnter(const Collision&) override { target->SetActive(false); }
};

}  // namespace

class ContactTest : public PhysicsScene {
 protected:
  // A trigger box spanning z = 4 to 6 and standing on floor level.
  GameObject* Zone() {
    GameObject* zone = Box("Zone", {0, 1, 5}, {4, 2, 2});
    zone->GetComponent<Collider>()->SetTrigger(true);
    return zone;
  }
  // Makes a controller without a floor; at y = 1 its feet are at y = 0.
  CharacterController* Walker(const Vector3& at) {
    GameObject* g = engine.CreateGameObject("Walker");
    g->transform()->SetPosition(at);
    return g->AddComponent<CharacterController>();
  }
};

TEST_F(ContactTest, TriggerReportsEnterOnceAndExitOnceToBothSides) {
  Floor();
  auto* zoneLog = Zone()->AddComponent<ContactRecorder>();
  CharacterController* walker = Walker({0, 1, 0});
  auto* walkerLog = walker->gameObject()->AddComponent<ContactRecorder>();
  // Covers 10 m. With its 0.5 m radius the walker overlaps the zone from about z = 3.5 to 6.5,
  // some 15 frames, yet each side logs a single enter and a single exit.
  for (int i = 0; i < 50; ++i) {
    walker->Move({0, -0.05f, 0.2f});
    Steps(1);
  }
  EXPECT_GT(walker->transform()->Position().z, 9.0f);
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter:Walker", "exit:Walker"}));
  EXPECT_EQ(walkerLog->events, (std::vector<std::string>{"enter:Zone", "exit:Zone"}));
}

TEST_F(ContactTest, StaticTriggerTouchingStaticCollidersReportsNothing) {
  auto* floorLog = Floor()->AddComponent<ContactRecorder>();
  // Reaches from y = -0.5 to 1.5, so it really does overlap the floor. No event follows because
  // neither object has a body or a controller.
  auto* zoneLog = Box("Pickup", {0, 0.5f, 0}, {1, 2, 1})->AddComponent<ContactRecorder>();
  zoneLog->GetComponent<Collider>()->SetTrigger(true);
  Steps(5);
  EXPECT_TRUE(zoneLog->events.empty());
  EXPECT_TRUE(floorLog->events.empty());
}

TEST_F(ContactTest, CollisionEnterReachesBothSidesAndTheBodyOfAChildCollider) {
  auto* floorLog = Floor()->AddComponent<ContactRecorder>();
  GameObject* root = engine.CreateGameObject("Crate");
  root->transform()->SetPosition({0, 3, 0});
  // The body sits on the parent and the collider on the child, so a contact has to be passed up
  // from one to the other.
  root->AddComponent<Rigidbody>();
  auto* rootLog = root->AddComponent<ContactRecorder>();
  GameObject* child = engine.CreateGameObject("Lid");
  child->transform()->SetParent(root->transform(), false);
  child->AddComponent<BoxCollider>();
  auto* childLog = child->AddComponent<ContactRecorder>();
  Steps(120);  // falls about 2.5 m, lands, rests
  // The floor is told about the object that owns the collider, not the one that owns the body.
  EXPECT_EQ(floorLog->events, (std::vector<std::string>{"collision:Lid"}));
  EXPECT_EQ(childLog->events, (std::vector<std::string>{"collision:Floor"}));
  EXPECT_EQ(rootLog->events, (std::vector<std::string>{"collision:Floor"}));
  ASSERT_EQ(rootLog->collisions.size(), 1u);
  const Collision& hit = rootLog->collisions[0];
  // Describes the other side of the contact, and the floor has no body.
  EXPECT_EQ(hit.Rigidbody, nullptr);
  EXPECT_GT(hit.RelativeVelocity.y, 5.0f);  // the floor rushes up at the crate at ~7 m/s
  ASSERT_FALSE(hit.Contacts.empty());
  // The normal points towards the object receiving the hook: up for the crate and, below, down for
  // the floor.
  EXPECT_NEAR(hit.Contacts[0].Normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(hit.Contacts[0].Point.y, 0.0f, 0.05f);
  EXPECT_NEAR(floorLog->collisions[0].Contacts[0].Normal.y, -1.0f, 1e-3f);
}

TEST_F(ContactTest, AMovedColliderWithoutABodyFollowsItsTransformAndPushes) {
  Floor();
  Rigidbody* ball = Ball("Ball", {0, 0.5f, 2});
  auto* ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
  GameObject* pusher = Box("Pusher", {0, 0.5f, 0}, {1, 1, 1});
  auto* pusherLog = pusher->AddComponent<ContactRecorder>();
  Steps(10);
  // Moves 2.5 m in all, which brings the pusher's front face to z = 3. The ball's centre must then
  // be at least its 0.5 m radius further on.
  for (int i = 0; i < 50; ++i) {
    pusher->transform()->Translate({0, 0, 0.05f}, Space::World);
    Steps(1);
  }
  EXPECT_GT(ball->transform()->Position().z, 3.5f);
  // The ball also logs the floor it rests on, so its pusher events are counted rather than its
  // whole list compared.
  EXPECT_EQ(std::count(ballLog->events.begin(), ballLog->events.end(), "collision:Pusher"), 1);
  EXPECT_EQ(pusherLog->events, (std::vector<std::string>{"collision:Ball"}));
  // Hits the pusher's rear face, which shows that queries see the collider where the transform has
  // taken it.
  auto hit = World().Raycast({0, 0.5f, -5}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->Point.z, pusher->transform()->Position().z - 0.5f, 1e-3f);
}

TEST_F(ContactTest, ObjectsSwitchedOffInsideAHookAreLeftAlone) {
  GameObject* floor = Floor();
  Rigidbody* ball = Ball("Ball", {0, 1, 0});
  // The floor switches the ball off on impact; the zone switches itself off on entry.
  floor->AddComponent<Deactivator>()->target = ball->gameObject();
  ball->gameObject()->AddComponent<ContactRecorder>();
  GameObject* zone = Zone();
  zone->AddComponent<Deactivator>()->target = zone;
  CharacterController* walker = Walker({0, 1, 3});
  auto* walkerLog = walker->gameObject()->AddComponent<ContactRecorder>();
  for (int i = 0; i < 40; ++i) {
    walker->Move({0, -0.05f, 0.2f});
    Steps(1);
  }
  EXPECT_FALSE(ball->gameObject()->ActiveSelf());
  EXPECT_FALSE(zone->ActiveSelf());
  // The walker still learns of the entry, but no exit follows for a zone that was switched off.
  EXPECT_EQ(walkerLog->events, (std::vector<std::string>{"enter:Zone"}));
  // Switched-off colliders have left the world.
  EXPECT_FALSE(World().Raycast({0, 5, 0}, {0, -1, 0}, 4.5f, LayerMask::Everything(), QueryTriggerInteraction::Collide));
  // Destroying objects that have already left the world, then running frames, must go through
  // without trouble.
  engine.Destroy(zone);
  engine.Destroy(ball->gameObject());
  Steps(3);
}

TEST_F(ContactTest, AControllerWalkingIntoABodyTouchesIt) {
  Floor();
  GameObject* car = Box("Car", {0, 1, 3}, {2, 2, 2});
  car->AddComponent<Rigidbody>()->SetMass(1000);
  auto* carLog = car->AddComponent<ContactRecorder>();
  CharacterController* walker = Walker({0, 1.1f, 0});
  auto* walkerLog = walker->gameObject()->AddComponent<ContactRecorder>();
  // Contact comes after about 30 frames, at z = 1.5; the remaining frames keep pressing and must
  // not raise a further enter.
  for (int i = 0; i < 60; ++i) {  // keeps walking into the car's side, as a chasing zombie would
    walker->Move({0, -0.05f, 0.05f});
    Steps(1);
  }
  EXPECT_EQ(std::count(carLog->events.begin(), carLog->events.end(), "collision:Walker"), 1);
  EXPECT_EQ(walkerLog->events, (std::vector<std::string>{"collision:Car"}));
}

TEST_F(ContactTest, SteadyContactsOverlapsAndProbesAllocateNothing) {
  Floor();
  Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
  auto* ballLog = ball->gameObject()->AddComponent<ContactRecorder>();
  GameObject* crate = Box("Crate", {3, 0.5f, 0}, {1, 1, 1});  // four points on the floor
  crate->AddComponent<Rigidbody>();
  auto* zoneLog = Zone()->AddComponent<ContactRecorder>();
  Walker({0, 1, 5});  // stands inside the zone
  // Returns a plain bool, so that no test macro runs inside the measured loop.
  auto frame = [&] {
    Steps(1);
    // Starts inside the ball, which it must skip, and hits the floor.
    const auto probe = World().SphereCast({0, 0.5f, 0}, 0.1f, {0, -1, 0}, 2);
    return probe && probe->Collider->gameObject() != ball->gameObject();
  };
  // Warm-up: the enter events are recorded here, and their strings and any buffers that grow at
  // first use would otherwise be counted.
  for (int i = 0; i < 30; ++i) frame();

  const engine::test::AllocationCounter counter;
  int probesRight = 0;
  for (int i = 0; i < 30; ++i) probesRight += frame();
  // Read before the comparisons below, which build strings and vectors of their own.
  EXPECT_EQ(counter.Count(), 0);
  EXPECT_EQ(probesRight, 30);
  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"collision:Floor"})) << "the contact held throughout";
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter:Walker"})) << "the overlap held throughout";
}
