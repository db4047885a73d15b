/*
 * Decides which colliders a world query may report. Both entry points map a Bullet object to its
 * Collider and end in the same Accepts test, MayAccept for a whole object and Accept for one
 * child.
 */
#include "engine/physics/QueryFilter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

Collider* QueryFilter::Accept(const btCollisionObject* object, int childIndex) const {
  if (!object || object == Exclude) return nullptr;
  Collider* c = Collider::FromBullet(object, childIndex);
  return c && Accepts(*c) ? c : nullptr;
}

bool QueryFilter::MayAccept(const btCollisionObject* object) const {
  if (object == Exclude) return false;
  const Collider* c = Collider::StandaloneFromBullet(object);
  // Null here means no single collider speaks for the object, so rejecting it would hide its
  // children from Accept.
  return !c || Accepts(*c);
}

bool QueryFilter::Accepts(const Collider& c) const {
  if (!c.IsActiveAndEnabled()) return false;
  if (c.IsTrigger() && Triggers == QueryTriggerInteraction::Ignore) return false;
  if (SolidsOnly && !c.BlocksOthers()) return false;
  if (std::find(Skip.begin(), Skip.end(), &c) != Skip.end()) return false;
  // The layer is read now, so a layer change counts from the next query on.
  return Mask.Contains(c.gameObject()->Layer);
}

}  // namespace engine
