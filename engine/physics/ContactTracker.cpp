#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <tuple>

#include "engine/core/Behaviour.h"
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

void ContactTracker::Describe(const Pair& pair, Collision& seenByA, Collision& seenByB) const {
  Collider* a = pair.A.Get();
  Collider* b = pair.B.Get();
  seenByA.Collider = b;
  seenByA.Rigidbody = b->AttachedRigidbody();
  seenByA.GameObject = b->gameObject();
  seenByA.RelativeVelocity = PreStepVelocity(b) - PreStepVelocity(a);
  seenByB.Collider = a;
  seenByB.Rigidbody = a->AttachedRigidbody();
  seenByB.GameObject = a->gameObject();
  seenByB.RelativeVelocity = PreStepVelocity(a) - PreStepVelocity(b);
  const auto [first, last] = std::equal_range(_samples.begin(), _samples.end(), pair.Id, KeyOrder{});
  for (auto s = first; s != last; ++s) {
    // From A's side: the point on B's surface and the normal pointing from B toward A.
    const bool asIs = s->A == a;
    const Vector3 normal = s->NormalOnB * (asIs ? 1.0f : -1.0f);
    seenByA.Contacts.push_back(ContactPoint{asIs ? s->OnB : s->OnA, normal, s->Distance});
    seenByB.Contacts.push_back(ContactPoint{asIs ? s->OnA : s->OnB, -normal, s->Distance});
  }
}

void ContactTracker::Add(std::vector<Event>& events, std::size_t& count, Kind what, const Ref<Collider>& self,
                         const Ref<Collider>& other) {
  if (count == events.size()) events.emplace_back();
  Event& e = events[count++];
  // A slot keeps its contact list's storage from earlier steps.
  std::vector<ContactPoint> points = std::move(e.Details.Contacts);
  points.clear();
  e = Event{what, self, other, Collision{}};
  e.Details.Contacts = std::move(points);
}

bool ContactTracker::Contains(const std::vector<Pair>& pairs, const Key& id) {
  return std::binary_search(pairs.begin(), pairs.end(), id, KeyOrder{});
}

void ContactTracker::AfterStep() {
  GatherContacts();
  GatherOverlaps();

  // Taken out while hooks run: a hook that steps the world again gets lists of its own.
  std::vector<Event> events = std::move(_events);
  std::size_t count = 0;
  for (const Pair& pair : _nextTouching) {
    if (Contains(_touching, pair.Id)) continue;
    Add(events, count, Kind::CollisionEnter, pair.A, pair.B);
    Add(events, count, Kind::CollisionEnter, pair.B, pair.A);
    Describe(pair, events[count - 2].Details, events[count - 1].Details);
  }
  for (const Pair& pair : _nextOverlapping) {
    if (Contains(_overlapping, pair.Id)) continue;
    Add(events, count, Kind::TriggerEnter, pair.A, pair.B);
    Add(events, count, Kind::TriggerEnter, pair.B, pair.A);
  }
  for (const Pair& pair : _overlapping) {
    if (Contains(_nextOverlapping, pair.Id)) continue;
    // A side that was destroyed or disabled is not told, nor talked about.
    Collider* a = pair.A.Get();
    Collider* b = pair.B.Get();
    if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
    Add(events, count, Kind::TriggerExit, pair.A, pair.B);
    Add(events, count, Kind::TriggerExit, pair.B, pair.A);
  }
  std::swap(_touching, _nextTouching);
  std::swap(_overlapping, _nextOverlapping);
  _nextTouching.clear();
  _nextOverlapping.clear();
  // Hooks run last: they may disable, move or queue the destruction of anything.
  for (std::size_t i = 0; i < count; ++i) Deliver(events[i]);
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
