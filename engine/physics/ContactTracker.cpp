#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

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

}  // namespace

std::map<ContactTracker::Key, ContactTracker::Pair> ContactTracker::CurrentContacts(
    std::map<Key, PointLists>& points) const {
  std::map<Key, Pair> out;
  btDispatcher* dispatcher = _world.Bullet().getDispatcher();
  for (int i = 0; i < dispatcher->getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& cp = m->getContactPoint(j);
      if (cp.getDistance() > kTouchDistance) continue;
      Collider* a = Collider::FromBullet(m->getBody0(), cp.m_index0);
      Collider* b = Collider::FromBullet(m->getBody1(), cp.m_index1);
      if (!a || !b || a == b) continue;
      const Key key = MakeKey(a, b);
      auto [it, added] = out.try_emplace(key, Pair{a, b});
      // Kept as seen from the pair's first collider: the point on the other's surface and
      // the normal pointing from the other toward it.
      const bool asIs = it->second.A.Get() == a;
      const btVector3& onOther = asIs ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA();
      const btVector3& onSelf = asIs ? cp.getPositionWorldOnA() : cp.getPositionWorldOnB();
      const Vector3 normal = FromBullet(cp.m_normalWorldOnB) * (asIs ? 1.0f : -1.0f);
      points[key].first.push_back(ContactPoint{FromBullet(onOther), normal, cp.getDistance()});
      points[key].second.push_back(ContactPoint{FromBullet(onSelf), -normal, cp.getDistance()});
    }
  }
  return out;
}

std::map<ContactTracker::Key, ContactTracker::Pair> ContactTracker::CurrentOverlaps() const {
  std::map<Key, Pair> out;
  std::vector<Collider*> triggers;
  for (Collider* c : _world.Colliders())
    if (c->IsTrigger() && c->BulletObject() && c->BulletObject()->getBroadphaseHandle()) triggers.push_back(c);
  for (Collider* trigger : triggers) {
    OverlapCollector collector(trigger->BulletObject());
    _world.Bullet().contactTest(trigger->BulletObject(), collector);
    for (Collider* other : collector.Found)
      if (other != trigger && other->IsActiveAndEnabled() && TriggerPairCounts(_world, trigger, other))
        out.try_emplace(MakeKey(trigger, other), Pair{trigger, other});
  }
  return out;
}

void ContactTracker::AfterStep() {
  std::map<Key, PointLists> points;
  std::map<Key, Pair> touching = CurrentContacts(points);
  std::map<Key, Pair> overlapping = CurrentOverlaps();

  std::vector<Event> events;
  for (auto& [key, pair] : touching) {
    if (_touching.count(key)) continue;
    Collider* a = pair.A.Get();
    Collider* b = pair.B.Get();
    Collision seenByA{b, b->AttachedRigidbody(), b->gameObject(), PreStepVelocity(b) - PreStepVelocity(a),
                      std::move(points[key].first)};
    Collision seenByB{a, a->AttachedRigidbody(), a->gameObject(), PreStepVelocity(a) - PreStepVelocity(b),
                      std::move(points[key].second)};
    events.push_back(Event{Kind::CollisionEnter, pair.A, pair.B, std::move(seenByA)});
    events.push_back(Event{Kind::CollisionEnter, pair.B, pair.A, std::move(seenByB)});
  }
  for (auto& [key, pair] : overlapping) {
    if (_overlapping.count(key)) continue;
    events.push_back(Event{Kind::TriggerEnter, pair.A, pair.B, {}});
    events.push_back(Event{Kind::TriggerEnter, pair.B, pair.A, {}});
  }
  for (auto& [key, pair] : _overlapping) {
    if (overlapping.count(key)) continue;
    // A side that was destroyed or disabled is not told, nor talked about.
    Collider* a = pair.A.Get();
    Collider* b = pair.B.Get();
    if (!a || !b || !a->IsActiveAndEnabled() || !b->IsActiveAndEnabled()) continue;
    events.push_back(Event{Kind::TriggerExit, pair.A, pair.B, {}});
    events.push_back(Event{Kind::TriggerExit, pair.B, pair.A, {}});
  }
  _touching = std::move(touching);
  _overlapping = std::move(overlapping);
  // Hooks run last: they may disable, move or queue the destruction of anything.
  for (const Event& e : events) Deliver(e);
}

void ContactTracker::Deliver(const Event& event) {
  Collider* self = event.Self.Get();
  if (!self || !event.Other) return;
  std::vector<Ref<Behaviour>> receivers;
  for (Behaviour* b : self->gameObject()->GetComponents<Behaviour>()) receivers.emplace_back(b);
  if (Rigidbody* body = self->AttachedRigidbody(); body && body->gameObject() != self->gameObject())
    for (Behaviour* b : body->gameObject()->GetComponents<Behaviour>()) receivers.emplace_back(b);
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
}

}  // namespace engine
