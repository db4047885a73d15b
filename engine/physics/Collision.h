#pragma once
// What a behaviour is told when its object starts touching another.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;

/// One point of contact between two colliders.
struct ContactPoint {
  Vector3 Point{0};      ///< world position on the other collider's surface, metres
  Vector3 Normal{0};     ///< unit normal pointing from the other collider toward this one
  float Separation = 0;  ///< metres; negative while penetrating
};

/// A new contact, as seen from one of the two objects.
struct Collision {
  engine::Collider* Collider = nullptr;      ///< the other collider
  engine::Rigidbody* Rigidbody = nullptr;    ///< the other collider's body, null if static
  engine::GameObject* GameObject = nullptr;  ///< the other collider's object
  Vector3 RelativeVelocity{0};               ///< velocity of the other relative to this one just before impact, m/s
  std::vector<ContactPoint> Contacts;
};

}  // namespace engine
