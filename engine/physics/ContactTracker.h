#pragma once
// Engine-internal: turns a step's touching pairs and trigger overlaps into behaviour hooks.
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace engine {

class Behaviour;
class Collider;
class PhysicsWorld;

class ContactTracker {
 public:
  explicit ContactTracker(PhysicsWorld& world) : _world(world) {}

  /// After a step: OnCollisionEnter for new contacts, OnTriggerEnter/Exit for overlap changes.
  /// Allocates nothing while the set of touching and overlapping pairs stays as it was.
  void AfterStep();

 private:
  using Key = std::pair<int, int>;
  /// Two colliders, A the one seen first in the step.
  struct Pair {
    Key Id;
    Ref<Collider> A, B;
  };
  /// One touching point as the step reported it; Order keeps the report order among a pair's points.
  struct Sample {
    Key Id;
    int Order;
    Collider *A, *B;
    Vector3 OnA, OnB, NormalOnB;
    float Distance;
  };
  enum class Kind { CollisionEnter, TriggerEnter, TriggerExit };
  struct Event {
    Kind What = Kind::CollisionEnter;
    Ref<Collider> Self, Other;
    Collision Details;  // CollisionEnter only
  };

  /// Fills _samples (by pair, then report order) and _nextTouching (by pair id).
  void GatherContacts();
  /// Fills _nextOverlapping (by pair id).
  void GatherOverlaps();
  /// Fills in the new contact of `pair` as seen from its A and from its B (empty contact lists).
  void Describe(const Pair& pair, Collision& seenByA, Collision& seenByB) const;
  /// Appends an event at `count`, reusing a slot of `events` where there is one.
  static void Add(std::vector<Event>& events, std::size_t& count, Kind what, const Ref<Collider>& self,
                  const Ref<Collider>& other);
  static bool Contains(const std::vector<Pair>& pairs, const Key& id);
  void Deliver(const Event& event);

  PhysicsWorld& _world;
  // All kept between steps for their capacity: a steady step reuses them.
  std::vector<Pair> _touching, _overlapping, _nextTouching, _nextOverlapping;
  std::vector<Sample> _samples;
  std::vector<Collider*> _found;
  std::vector<Event> _events;
  std::vector<Ref<Behaviour>> _receivers;
};

}  // namespace engine
