/*
 * Keeps a Bullet rigid body and a scene transform in step. OnEnable creates the body with an empty
 * compound, which AttachCollider and DetachCollider fill, refitting shape and inertia each time.
 * Around a step, PreStep pushes a transform moved from outside into Bullet, ApplyStepForces hands
 * over the summed forces, and PostStep clears them and copies the simulated pose back. The
 * _written pose is the last one both sides agreed on, which lets PreStep tell a teleport from
 * simulated movement. Mass, drag, gravity and kinematic settings live in fields, so they can be
 * set without a body; AddToWorld applies them.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr int kBodyObject = 2;  // Bullet user index: the user pointer is a Rigidbody

// Bullet scales velocity by (1 − d)^dt; a drag per second of k means e^(−k·dt).
float DampingFromDrag(float drag) { return std::clamp(1.0f - std::exp(-drag), 0.0f, 1.0f); }
}  // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() { LeaveWorld(); }

bool Rigidbody::CheckFinite(const Vector3& v, const char* what) const {
  if (Mathf::IsFinite(v)) return true;
  Log::Warning("Physics",
               std::string("Rigidbody on '") + gameObject()->Name + "': " + what + " is not finite; ignored");
  return false;
}

void Rigidbody::SetMass(float kilograms) {
  // Bullet reads a mass of zero as a static body, so zero must not get through here.
  if (!std::isfinite(kilograms) || kilograms <= 0) {
    Log::Warning("Physics", "Rigidbody on '" + gameObject()->Name + "': mass must be positive; ignored");
    return;
  }
  _mass = kilograms;
  UpdateMassProperties();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  // Bullet files static/kinematic and dynamic bodies in different broadphase groups.
  if (_body) {
    RemoveFromWorld();
    AddToWorld();
  }
}

void Rigidbody::SetUseGravity(bool useGravity) {
  if (_useGravity == useGravity) return;
  _useGravity = useGravity;
  if (_body) {
    // Taking the body out and back lets AddToWorld set the gravity flag and the gravity vector
    // together from the new field value.
    RemoveFromWorld();
    AddToWorld();
  }
}

void Rigidbody::SetDrag(float drag) {
  if (!std::isfinite(drag) || drag < 0) return;
  _drag = drag;
  // A drag of 1 becomes a damping of about 0.632, which leaves about 37% of the speed after one
  // second. Bullet sets both dampings in one call, so the other is passed again.
  if (_body) _body->setDamping(DampingFromDrag(_drag), DampingFromDrag(_angularDrag));
}

void Rigidbody::SetAngularDrag(float drag) {
  if (!std::isfinite(drag) || drag < 0) return;
  _angularDrag = drag;
  if (_body) _body->setDamping(DampingFromDrag(_drag), DampingFromDrag(_angularDrag));
}

void Rigidbody::SetContinuousCollision(bool continuous) {
  _continuous = continuous;
  UpdateMassProperties();
}

Vector3 Rigidbody::Velocity() const { return _body ? FromBullet(_body->getLinearVelocity()) : Vector3(0); }

void Rigidbody::SetVelocity(const Vector3& velocity) {
  if (!_body || !CheckFinite(velocity, "velocity")) return;
  _body->setLinearVelocity(ToBullet(velocity));
  _body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const { return _body ? FromBullet(_body->getAngularVelocity()) : Vector3(0); }

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
  if (!_body || !CheckFinite(velocity, "angular velocity")) return;
  _body->setAngularVelocity(ToBullet(velocity));
  _body->activate(true);
}

Vector3 Rigidbody::Position() const { return transform()->Position(); }

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) { AddForceAtPosition(force, Position(), mode); }

// Force and Acceleration add to sums that wait for ApplyStepForces, while Impulse and
// VelocityChange alter the body's velocity at once. The two modes that ignore mass are multiplied
// by it first: an acceleration of 5 on 2 kg is stored as a force of 10.
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
  if (!_body || _isKinematic || !CheckFinite(force, "force") || !CheckFinite(position, "force position")) return;
  // Bullet places the centre of mass at the body's origin, which is the transform's position, so
  // the lever arm starts there.
  const Vector3 arm = position - Position();
  switch (mode) {
    case ForceMode::Force:
      _force += force;
      _torque += glm::cross(arm, force);
      break;
    case ForceMode::Acceleration:
      _force += force * _mass;
      _torque += glm::cross(arm, force * _mass);
      break;
    case ForceMode::Impulse:
      _body->applyImpulse(ToBullet(force), ToBullet(arm));
      break;
    case ForceMode::VelocityChange:
      _body->applyImpulse(ToBullet(force * _mass), ToBullet(arm));
      break;
  }
  // Bullet does not integrate a sleeping body, so without this the push would have no effect.
  _body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (!_body || _isKinematic || !CheckFinite(torque, "torque")) return;
  const btVector3 t = ToBullet(torque);
  // Bullet stores only the inverse inertia, so it is inverted back to turn an angular acceleration
  // into the torque that causes it.
  const btMatrix3x3 inertia = _body->getInvInertiaTensorWorld().inverse();
  switch (mode) {
    case ForceMode::Force:
      _torque += torque;
      break;
    case ForceMode::Acceleration:
      _torque += FromBullet(inertia * t);
      break;
    case ForceMode::Impulse:
      _body->applyTorqueImpulse(t);
      break;
    case ForceMode::VelocityChange:
      _body->setAngularVelocity(_body->getAngularVelocity() + t);
      break;
  }
  _body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
  if (!_body) return;
  if (!std::isfinite(force) || !std::isfinite(radius) || radius <= 0 || !std::isfinite(upwardsModifier) ||
      !Mathf::IsFinite(centre)) {
    Log::Warning("Physics",
                 "Rigidbody on '" + gameObject()->Name +
                     "': explosion needs a finite force, centre and modifier and a positive radius; ignored");
    return;
  }
  btVector3 lo, hi;
  _body->getAabb(lo, hi);
  // Distance is measured to the nearest point of the body's bounding box, so a large body is hit
  // by its near side; a centre inside the box gives distance 0 and the full force.
  const Vector3 nearest = glm::clamp(centre, FromBullet(lo), FromBullet(hi));
  const float distance = glm::length(nearest - centre);
  if (distance > radius) return;
  // Lowering the centre tilts the push upwards, as blasts throw things into the air.
  const Vector3 from = centre - Vector3(0, upwardsModifier, 0);
  Vector3 direction = Position() - from;
  // A body sitting exactly on the lowered centre has no direction to normalise and is thrown
  // straight up.
  direction = glm::length(direction) > 1e-6f ? glm::normalize(direction) : Vector3(0, 1, 0);
  // The push fades linearly to zero at the radius: force 100 with radius 10 at distance 4 gives
  // 60. The upwards modifier changes only the direction, not this strength.
  AddForce(direction * (force * (1 - distance / radius)), mode);
}

// Without a body the answer is false, and so it is for a kinematic body, which AddToWorld keeps
// from deactivating.
bool Rigidbody::IsSleeping() const { return _body && !_body->isActive(); }

void Rigidbody::WakeUp() {
  if (_body) _body->activate(true);
}

void Rigidbody::OnEnable() {
  _world = &gameObject()->GetScene()->GetService<PhysicsWorld>();
  _compound = std::make_unique<btCompoundShape>();
  // No motion state is passed, so Bullet does not move the transform by itself; PreStep and
  // PostStep copy poses by hand.
  btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _compound.get());
  _body = std::make_unique<btRigidBody>(info);
  _body->setUserPointer(this);
  _body->setUserIndex(kBodyObject);
  // Recording the starting pose keeps the first PreStep from taking it for a teleport.
  _writtenPosition = transform()->Position();
  _writtenRotation = transform()->Rotation();
  _body->setWorldTransform(ToBullet(_writtenPosition, _writtenRotation));
  _body->setInterpolationWorldTransform(_body->getWorldTransform());
  AddToWorld();
  _world->Register(this);
}

void Rigidbody::OnDisable() { LeaveWorld(); }

// Runs from both OnDisable and the destructor; clearing _world at the end makes a second call do
// nothing. The body is freed before the compound because it holds a raw pointer to it.
void Rigidbody::LeaveWorld() {
  if (!_world) return;
  _world->Unregister(this);
  for (Collider* c : _colliders) c->SetCompoundOwner(nullptr);
  _colliders.clear();
  RemoveFromWorld();
  _body.reset();
  _compound.reset();
  _world = nullptr;
}

void Rigidbody::AddToWorld() {
  int flags = _body->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (_isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  _body->setCollisionFlags(flags);
  // Without this flag, addRigidBody would replace the zero gravity set below with the world's own.
  _body->setFlags(_useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
  _body->setGravity(_useGravity ? _world->Bullet().getGravity() : btVector3(0, 0, 0));
  _body->setDamping(DampingFromDrag(_drag), DampingFromDrag(_angularDrag));
  UpdateMassProperties();
  // A kinematic body must never sleep, or its moves could go unnoticed. The state is forced
  // because the ordinary setter refuses to leave DISABLE_DEACTIVATION.
  _body->forceActivationState(_isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  _body->setDeactivationTime(0);
  _world->Bullet().addRigidBody(_body.get());
}

void Rigidbody::RemoveFromWorld() {
  if (_body && _body->isInWorld()) _world->Bullet().removeRigidBody(_body.get());
}

void Rigidbody::ChooseShape() {
  // A lone collider at the body's origin is used as it is: Bullet sweeps only convex shapes
  // for continuous collision, and a bare shape collides faster than a compound.
  btCollisionShape* shape = _compound.get();
  if (_compound->getNumChildShapes() == 1) {
    const btTransform& local = _compound->getChildTransform(0);
    // The length is squared, so the offset may be up to a micrometre, and the turn up to about
    // 0.16 degrees. The absolute value is needed because q and −q are the same rotation.
    if (local.getOrigin().length2() < 1e-12f && std::abs(local.getRotation().w()) > 0.999999f)
      shape = _compound->getChildShape(0);
  }
  if (_body->getCollisionShape() == shape) return;
  // Bullet caches collision algorithms per shape type, so the body goes out and back in.
  const bool inWorld = _body->isInWorld();
  if (inWorld) RemoveFromWorld();
  _body->setCollisionShape(shape);
  if (inWorld) AddToWorld();
}

void Rigidbody::UpdateMassProperties() {
  if (!_body) return;
  if (_isKinematic) {
    // Zero mass gives infinite inertia, so contacts cannot push a kinematic body.
    _body->setMassProps(0, btVector3(0, 0, 0));
  } else {
    // With no shapes to measure, each axis gets a tenth of the mass: 10 kg gives 1 kg·m².
    btVector3 inertia(1, 1, 1);
    if (_compound->getNumChildShapes() > 0)
      _body->getCollisionShape()->calculateLocalInertia(_mass, inertia);
    else
      inertia *= 0.1f * _mass;  // a body without colliders still needs to turn sensibly
    _body->setMassProps(_mass, inertia);
  }
  // Refreshes the world-space inverse inertia from the new values; AddTorque reads it.
  _body->updateInertiaTensor();
  _body->activate(true);
  // Bullet sweeps a sphere inside the shape whenever a step moves the body further than the threshold.
  btVector3 centre;
  btScalar radius = 0;
  if (_continuous && _compound->getNumChildShapes() > 0) _compound->getBoundingSphere(centre, radius);
  // Without continuous collision the radius is still 0, and a zero threshold turns the sweep off.
  // A bounding radius of 1 m sweeps a 0.5 m sphere once a step moves the body more than 0.5 m.
  _body->setCcdMotionThreshold(radius * 0.5f);
  _body->setCcdSweptSphereRadius(radius * 0.5f);
  // The broadphase keeps the old bounds until told, and queries may come before the next step.
  if (_body->isInWorld()) _world->Bullet().updateSingleAabb(_body.get());
}

// Child i of the compound is _colliders[i]. Bullet gives no child index for a bare shape, which
// ChooseShape uses only with a single collider, so falling back to the first finds the right one.
Collider* Rigidbody::ColliderAt(int childIndex) const {
  if (childIndex >= 0 && childIndex < static_cast<int>(_colliders.size())) return _colliders[childIndex];
  return _colliders.empty() ? nullptr : _colliders.front();
}

void Rigidbody::AttachCollider(Collider* collider) {
  if (!_body || std::find(_colliders.begin(), _colliders.end(), collider) != _colliders.end()) return;
  btCollisionShape* shape = collider->Shape();
  if (!shape) return;
  Vector3 position;
  Quaternion rotation;
  collider->ShapePose(position, rotation);
  const Quaternion inverse = glm::inverse(transform()->Rotation());
  const Vector3 localPosition = inverse * (position - transform()->Position());
  // The child's pose is relative to the body without scale. The compound does not own the shape,
  // and the list below must grow in the same order as the children.
  _compound->addChildShape(ToBullet(localPosition, inverse * rotation), shape);
  _colliders.push_back(collider);
  collider->SetCompoundOwner(this);
  // The shape is chosen first because UpdateMassProperties takes the inertia from whichever shape
  // the body then uses.
  ChooseShape();
  UpdateMassProperties();
}

void Rigidbody::DetachCollider(Collider* collider) {
  auto it = std::find(_colliders.begin(), _colliders.end(), collider);
  if (it == _colliders.end()) return;
  const int index = static_cast<int>(it - _colliders.begin());
  // Bullet moves the last child into the freed slot; mirror that so indices keep matching.
  _compound->removeChildShapeByIndex(index);
  // Removing B from A, B, C, D leaves A, D, C in both lists.
  std::swap(_colliders[index], _colliders.back());
  _colliders.pop_back();
  collider->SetCompoundOwner(nullptr);
  // When the last collider goes, this puts the body back on the empty compound, so it does not
  // keep pointing at the detached shape.
  ChooseShape();
  UpdateMassProperties();
}

void Rigidbody::RebuildShape() {
  // Works on a copy because DetachCollider changes _colliders. Attaching again reads shape and
  // pose afresh, and a collider that no longer has a shape stays detached.
  std::vector<Collider*> colliders = _colliders;
  for (Collider* c : colliders) DetachCollider(c);
  for (Collider* c : colliders) AttachCollider(c);
}

void Rigidbody::PreStep() {
  if (!_body) return;
  // Saved before the early return below, so it is fresh even when the transform has not moved.
  _preStepVelocity = Velocity();
  const Vector3 position = transform()->Position();
  const Quaternion rotation = transform()->Rotation();
  if (position == _writtenPosition && rotation == _writtenRotation) return;
  // Bullet derives a kinematic body's velocity from its previous pose, so only the
  // dynamic teleport resets the interpolation pose.
  _body->setWorldTransform(ToBullet(position, rotation));
  if (!_isKinematic) _body->setInterpolationWorldTransform(_body->getWorldTransform());
  _body->activate(true);
  _writtenPosition = position;
  _writtenRotation = rotation;
}

// Leaves the sums as they are, so a further call before PostStep applies them in full again.
void Rigidbody::ApplyStepForces() {
  if (!_body || (_force == Vector3(0) && _torque == Vector3(0))) return;
  _body->applyCentralForce(ToBullet(_force));
  _body->applyTorque(ToBullet(_torque));
}

void Rigidbody::PostStep() {
  _force = Vector3(0);
  _torque = Vector3(0);
  // A kinematic body follows its transform and not the reverse, and a sleeping one has not moved.
  if (!_body || _isKinematic || !_body->isActive()) return;
  const btTransform& pose = _body->getWorldTransform();
  transform()->SetPosition(FromBullet(pose.getOrigin()));
  transform()->SetRotation(glm::normalize(FromBullet(pose.getRotation())));
  // Read back from the transform, not taken from the pose, because PreStep compares exactly and
  // rounding inside the transform would look like a teleport.
  _writtenPosition = transform()->Position();
  _writtenRotation = transform()->Rotation();
}

}  // namespace engine
