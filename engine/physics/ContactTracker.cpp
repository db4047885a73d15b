#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/OverlapCollector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Contacts this close count as touching. Character controllers stop a few millimetres short of
// what they walk into (their contact offset), so a moving controller must still read as touching.
constexpr float kTouchDistance = 0.01f;

std::pair<int, int> MakeKey(const Collider* a, const Collider* b) {
  const int x = a->GetInstanceID(), y = b->GetInstanceID();
  return x < y ? std::pair(x, y) : std::pair(y, x);
}

Vector3 PreStepVelocity(const Collider* c) {
  const Rigidbody* body = c->AttachedRigidbody();
  return body ? body->PreStepVelocity() : Vector3(0);
}

// Overlaps of two plain static colliders (say a pickup and the floor) are not news;
// one side must move as a body or a controller.
bool TriggerPairCounts(const PhysicsWorld& world, const Collider* a, const Collider* b) {
  if (!world.LayersCollide(a->gameObject()->Layer, b->gameObject()->Layer)) return false;
  const Rigidbody* ba = a->AttachedRigidbody();
  const Rigidbody* bb = b->AttachedRigidbody();
  if (ba && ba == bb) return false;
  return ba || bb || a->IsController() || b->IsController();
}

// Orders pairs and samples by their pair id, for lookups in the sorted lists.
struct KeyOrder {
  template <class T> static const std::pair<int, int>& IdOf(const T& x) { return x.Id; }
  static const std::pair<int, int>& IdOf(const std::pair<int, int>& id) { return id; }
  template <class X, class Y> bool operator()(const X& x, const Y& y) const { return IdOf(x) < IdOf(y); }
};

void AddBehaviours(const GameObject& g, std::vector<Ref<Behaviour>>& out) {
  for (const auto& c : g.Components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
}

}  // namespace

void ContactTracker::GatherContacts() {
  _samples.clear();
  btDispatcher* dispatcher = _world.Bullet().getDispatcher();
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& cp = m->getContactPoint(j);
      if (cp.getDistance() > kTouchDistance) continue;
      Collider* a = Collider::FromBullet(m->getBody0(), cp.m_index0);
      Collider* b = Collider::FromBullet(m->getBody1(), cp.m_index1);
      if (!a || !b || a == b) continue;
      _samples.push_back(Sample{MakeKey(a, b), static_cast<int>(_samples.size()), a, b,
                                FromBullet(cp.getPositionWorldOnA()), FromBullet(cp.getPositionWorldOnB()),
                                FromBullet(cp.m_normalWorldOnB), cp.getDistance()});
    }
  }
  // The order breaks ties, so the sort is stable without the buffer std::stable_sort takes.
  std::sort(_samples.begin(), _samples.end(),
            [](const Sample& x, const Sample& y) { return std::tie(x.Id, x.Order) < std::tie(y.Id, y.Order); });
  _nextTouching.clear();
  for (std::size_t i = 0; i < _samples.size(); ++i)
    if (i == 0 || _samples[i].Id != _samples[i - 1].Id)
      _nextTouching.push_back(Pair{_samples[i].Id, _samples[i].A, _samples[i].B});
}

void ContactTracker::GatherOverlaps() {
  _nextOverlapping.clear();
  for (Collider* trigger : _world.Colliders()) {
    if (!trigger->IsTrigger() || !trigger->BulletObject() || !trigger->BulletObject()->getBroadphaseHandle()) continue;
    OverlapCollector collector(trigger->BulletObject(), _found);
    _world.Bullet().contactTest(trigger->BulletObject(), collector);
    for (Collider* other : _found) {
      if (other == trigger || !other->IsActiveAndEnabled() || !TriggerPairCounts(_world, trigger, other)) continue;
      // The first sighting of a pair decides which side is A.
      const Key id = MakeKey(trigger, other);
      if (std::none_of(_nextOverlapping.begin(), _nextOverlapping.end(), [&](const Pair& p) { return p.Id == id; }))
        _nextOverlapping.push_back(Pair{id, trigger, other});
    }
  }
  std::sort(_nextOverlapping.begin(), _nextOverlapping.end(), [](const Pair& x, const Pair& y) { return x.Id < y.Id; });
}

std::pair<Collision, Collision> ContactTracker::Collisions(const Pair& pair) const {
  Collider* a = pair.A.Get();
  Collider* b = pair.B.Get();
  std::pair<Collision, Collision> seen{
      Collision{b, b->AttachedRigidbody(), b->gameObject(), PreStepVelocity(b) - PreStepVelocity(a), {}},
      Collision{a, a->AttachedRigidbody(), a->gameObject(), PreStepVelocity(a) - PreStepVelocity(b), {}}};
  const auto [first, last] = std::equal_range(_samples.begin(), _samples.end(), pair.Id, KeyOrder{});
  for (auto s = first; s != last; ++s) {
    // From A's side: the point on B's surface and the normal pointing from B toward A.
    const bool asIs = s->A == a;
    const Vector3 normal = s->NormalOnB * (asIs ? 1.0f : -1.0f);
    seen.first.Contacts.push_back(ContactPoint{asIs ? s->OnB : s->OnA, normal, s->Distance});
    seen.second.Contacts.push_back(ContactPoint{asIs ? s->OnA : s->OnB, -normal, s->Distance});
  }
  return seen;
}

bool ContactTracker::Contains(const std::vector<Pair>& pairs, const Key& id) {
  return std::binary_search(pairs.begin(), pairs.end(), id, KeyOrder{});
}

void ContactTracker::AfterStep() {
  GatherContacts();
  GatherOverlaps();

  // Taken out while hooks run: a hook that steps the world again gets lists of its own.
  std::vector<Event> events = std::move(_events);
  events.clear();
  for (const Pair& pair : _nextTouching) {
    if (Contains(_touching, pair.Id)) continue;
    auto [seenByA, seenByB] = Collisions(pair);
    events.push_back(Event{Kind::CollisionEnter, pair.A, pair.B, std::move(seenByA)});
    events.push_back(Event{Kind::CollisionEnter, pair.B, pair.A, std::move(seenByB)});
  }
  for (const Pair& pair : _nextOverlapping) {
    if (Contains(_overlapping, pair.Id)) continue;
    events.push_back(Event{Kind::TriggerEnter, pair.A, pair.B, {}});
    events.push_back(Event{Kind::TriggerEnter, pair.B, pair.A, {}});
  }
  for (const Pair& pair : _overlapping) {
    if (Contains(_nextOverlapping, pair.Id)) continue;
    // A side that was destroyed or disabled is not told, nor talked about.
    Collider* a = pair.A.Get();
    Collider* b = pair.B.Get();
    if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
    events.push_back(Event{Kind::TriggerExit, pair.A, pair.B, {}});
    events.push_back(Event{Kind::TriggerExit, pair.B, pair.A, {}});
  }
  std::swap(_touching, _nextTouching);
  std::swap(_overlapping, _nextOverlapping);
  _nextTouching.clear();
  _nextOverlapping.clear();
  // Hooks run last: they may disable, move or queue the destruction of anything.
  for (const Event& e : events) Deliver(e);
  events.clear();
  _events = std::move(events);
}

void ContactTracker::Deliver(const Event& event) {
  Collider* self = event.Self.Get();
  if (!self || !event.Other) return;
  std::vector<Ref<Behaviour>> receivers = std::move(_receivers);
  receivers.clear();
  AddBehaviours(*self->gameObject(), receivers);
  if (Rigidbody* body = self->AttachedRigidbody(); body && body->gameObject() != self->gameObject())
    AddBehaviours(*body->gameObject(), receivers);
  for (const Ref<Behaviour>& r : receivers) {
    Behaviour* b = r.Get();
    Collider* other = event.Other.Get();
    if (!b || !other || !b->IsActiveAndEnabled()) continue;
    switch (event.What) {
      case Kind::CollisionEnter:
        b->OnCollisionEnter(event.Details);
        break;
      case Kind::TriggerEnter:
        b->OnTriggerEnter(*other);
        break;
      case Kind::TriggerExit:
        b->OnTriggerExit(*other);
        break;
    }
  }
  receivers.clear();
  _receivers = std::move(receivers);
}

}  // namespace engine
