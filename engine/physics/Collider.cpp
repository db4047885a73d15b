#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
// Bullet user index of objects whose user pointer is a Collider / a Rigidbody.
constexpr int kColliderObject = 1;
constexpr int kBodyObject = 2;
}  // namespace

Collider::Collider() = default;

Collider::~Collider() { LeaveWorld(); }

void Collider::SetCentre(const Vector3& centre) {
  _centre = centre;
  ShapeChanged();
}

void Collider::SetTrigger(bool isTrigger) {
  if (_isTrigger == isTrigger) return;
  _isTrigger = isTrigger;
  // Triggers live outside any compound, so membership changes.
  if (_world) {
    PhysicsWorld* world = _world;
    world->Unregister(this);
    world->Register(this);
  }
}

Rigidbody* Collider::AttachedRigidbody() const {
  for (Transform* t = transform(); t; t = t->Parent())
    for (const auto& c : t->gameObject()->Components())
      if (auto* body = dynamic_cast<Rigidbody*>(c.get()); body && body->IsActiveAndEnabled()) return body;
  return nullptr;
}

PhysicsWorld& Collider::World() const { return gameObject()->GetScene()->GetService<PhysicsWorld>(); }

void Collider::OnEnable() {
  _world = &World();
  _world->Register(this);
}

void Collider::OnDisable() { LeaveWorld(); }

void Collider::LeaveWorld() {
  if (!_world) return;
  _world->Unregister(this);
  _world = nullptr;
}

Collider* Collider::FromBullet(const btCollisionObject* object, int childIndex) {
  if (!object) return nullptr;
  if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() == kBodyObject)
    return static_cast<Rigidbody*>(object->getUserPointer())->ColliderAt(childIndex);
  return nullptr;
}

Collider* Collider::StandaloneFromBullet(const btCollisionObject* object) {
  return object && object->getUserIndex() == kColliderObject ? static_cast<Collider*>(object->getUserPointer())
                                                             : nullptr;
}

btCollisionShape* Collider::Shape() {
  const Vector3 scale = glm::abs(transform()->LossyScale());
  if (_shapeDirty || scale != _builtScale) {
    _shape = MakeShape(scale);
    if (_shape) _shape->setUserPointer(this);
    _builtScale = scale;
    _shapeDirty = false;
  }
  return _shape.get();
}

void Collider::ShapePose(Vector3& position, Quaternion& rotation) const {
  position = transform()->TransformPoint(_centre);
  rotation = transform()->Rotation();
}

void Collider::Warn(const std::string& message) const {
  Log::Warning("Physics", message + " (object '" + gameObject()->Name + "')");
}

void Collider::ShapeChanged() {
  _shapeDirty = true;
  if (_compoundOwner) _compoundOwner->RebuildShape();
  SyncStandalone();
}

void Collider::SetStandalone(bool standalone) {
  if (standalone == static_cast<bool>(_object)) return;
  if (!standalone) {
    RemoveStandaloneFromWorld();
    _object.reset();
    return;
  }
  // A massless rigid body rather than a bare object: once it moves, Bullet derives its
  // velocity from pose to pose, so what it pushes is pushed at the right speed.
  _object = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, nullptr));
  _object->setUserPointer(this);
  _object->setUserIndex(kColliderObject);
  _moving = IsController();
  SyncStandalone();
}

void Collider::AddStandaloneToWorld() {
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  if (_moving) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
  if (_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (AdjustsInternalEdges()) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  _object->setCollisionFlags(flags);
  _object->setActivationState(_moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // Triggers pair with nothing in the broadphase; their overlaps are tested directly.
  const int group = _isTrigger ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
  const int mask = _isTrigger ? 0 : (btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  _world->Bullet().addRigidBody(static_cast<btRigidBody*>(_object.get()), group, mask);
  _object->setActivationState(_moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  _inWorld = true;
}

void Collider::RemoveStandaloneFromWorld() {
  if (!_inWorld) return;
  _world->Bullet().removeRigidBody(static_cast<btRigidBody*>(_object.get()));
  _inWorld = false;
}

void Collider::SyncStandalone() {
  if (!_object || !_world) return;
  const bool rebuild = _shapeDirty || glm::abs(transform()->LossyScale()) != _builtScale;
  // Out of the world before the old shape goes, so Bullet never sees a freed shape.
  if (rebuild) RemoveStandaloneFromWorld();
  btCollisionShape* shape = Shape();
  if (!shape) {
    RemoveStandaloneFromWorld();
    return;
  }
  Vector3 position;
  Quaternion rotation;
  ShapePose(position, rotation);
  const bool moved = position != _placedPosition || rotation != _placedRotation;
  if (_inWorld && !rebuild && !moved) return;
  if (_inWorld && moved && !_moving) {
    // A collider that moves is kinematic from now on, so bodies it touches are woken.
    _moving = true;
    RemoveStandaloneFromWorld();
  }
  _object->setCollisionShape(shape);
  _object->setWorldTransform(ToBullet(position, rotation));
  // A moving collider keeps its previous pose there until the step measures its velocity.
  if (!_moving) _object->setInterpolationWorldTransform(_object->getWorldTransform());
  _placedPosition = position;
  _placedRotation = rotation;
  if (!_inWorld)
    AddStandaloneToWorld();
  else
    _world->Bullet().updateSingleAabb(_object.get());
}

}  // namespace engine
