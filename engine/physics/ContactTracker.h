#pragma once
// Engine-internal: turns a step's touching pairs and trigger overlaps into behaviour hooks.
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class PhysicsWorld;

class ContactTracker {
 public:
  explicit ContactTracker(PhysicsWorld& world) : _world(world) {}

  /// After a step: OnCollisionEnter for new contacts, OnTriggerEnter/Exit for overlap changes.
  void AfterStep();

 private:
  using Key = std::pair<int, int>;
  struct Pair {
    Ref<Collider> A, B;
  };
  enum class Kind { CollisionEnter, TriggerEnter, TriggerExit };
  struct Event {
    Kind What;
    Ref<Collider> Self, Other;
    Collision Details;  // CollisionEnter only
  };

  // Contact points as seen from a pair's A and from its B.
  using PointLists = std::pair<std::vector<ContactPoint>, std::vector<ContactPoint>>;
  std::map<Key, Pair> CurrentContacts(std::map<Key, PointLists>& points) const;
  std::map<Key, Pair> CurrentOverlaps() const;
  static void Deliver(const Event& event);

  PhysicsWorld& _world;
  std::map<Key, Pair> _touching;
  std::map<Key, Pair> _overlapping;
};

}  // namespace engine
