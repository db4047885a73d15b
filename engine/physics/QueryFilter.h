#pragma once
// Engine-internal: which colliders a world query may report.
#include <span>

#include "engine/core/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"

class btCollisionObject;

namespace engine {

class Collider;

struct QueryFilter {
  LayerMask Mask = LayerMask::Everything();
  QueryTriggerInteraction Triggers = QueryTriggerInteraction::Ignore;
  const btCollisionObject* Exclude = nullptr;  ///< the querying object itself, if any
  bool SolidsOnly = false;                     ///< also skip colliders that let bodies and controllers pass
  std::span<Collider* const> Skip{};           ///< colliders never reported (a sweep's starting overlaps); not owned

  /// The collider behind a Bullet hit if the query may report it, else null.
  Collider* Accept(const btCollisionObject* object, int childIndex) const;
  /// Broadphase pre-check: false when nothing of this object can be reported, which spares
  /// the narrowphase (a body's children are still checked one by one with Accept).
  bool MayAccept(const btCollisionObject* object) const;
  /// Whether the query may report this collider (enabled, layer in the mask, trigger choice).
  bool Accepts(const Collider& collider) const;
};

}  // namespace engine
