#pragma once
// What a ray or sweep query found.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;

/// One hit of a world query. The pointers are valid until the next deferred destruction.
struct RaycastHit {
  Vector3 Point{0};                        ///< world position of the hit (for sweeps: the contact point)
  Vector3 Normal{0};                       ///< unit surface normal at the hit, facing the query
  float Distance = 0;                      ///< metres from the query origin along its direction
  engine::Collider* Collider = nullptr;    ///< the collider hit
  engine::Rigidbody* Rigidbody = nullptr;  ///< the body that collider belongs to, or null if static
};

}  // namespace engine
