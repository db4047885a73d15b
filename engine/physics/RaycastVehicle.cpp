/*
 * Drives a Bullet raycast vehicle from a chassis body and its wheels. The constructor adds the
 * vehicle to the Bullet world as an action, so a Bullet step calls WheeledVehicle::updateVehicle,
 * which runs ApplyInputs, Bullet's suspension and friction update, then AfterUpdate; with a
 * sleeping chassis it stops after ApplyInputs. During Bullet's part, VehicleRaycaster finds the
 * ground under the wheels. Index i means the same wheel in _wheels, _rpm, _lastRotation, Bullet's
 * own list and the number given to Bind, so slots are nulled, not erased.
 */
#include "engine/physics/RaycastVehicle.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

// Wheel rays that see neither the car itself, triggers, nor controllers that let bodies pass.
class VehicleRaycaster : public btVehicleRaycaster {
 public:
  VehicleRaycaster(btCollisionWorld& world, const btCollisionObject* chassis) : _world(world), _chassis(chassis) {}

  void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
    struct Ray : btCollisionWorld::ClosestRayResultCallback {
      Ray(const btVector3& f, const btVector3& t, const btCollisionObject* chassis)
          : ClosestRayResultCallback(f, t), Chassis(chassis) {}
      // Replaces Bullet's default group and mask test, so only the checks here decide what a wheel
      // can stand on. An object with no Collider behind it counts as ground.
      bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == Chassis || !o->hasContactResponse()) return false;
        const Collider* c = Collider::FromBullet(o, -1);
        return !c || c->BlocksOthers();
      }
      const btCollisionObject* Chassis;
    } ray(from, to, _chassis);
    _world.rayTest(from, to, ray);
    // A null return tells Bullet that the wheel is in the air.
    if (!ray.hasHit()) return nullptr;
    result.m_hitPointInWorld = ray.m_hitPointWorld;
    result.m_hitNormalInWorld = ray.m_hitNormalWorld.normalized();
    // The fraction runs from 0 at `from` to 1 at `to`; Bullet works out the suspension length from
    // it.
    result.m_distFraction = ray.m_closestHitFraction;
    // Bullet only tests the pointer for null; the wheel always grips the fixed world.
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
  }

 private:
  btCollisionWorld& _world;
  const btCollisionObject* _chassis;
};

// Hands each update to the owner first, which feeds the wheel inputs and skips sleep.
class WheeledVehicle : public btRaycastVehicle {
 public:
  WheeledVehicle(RaycastVehicle& owner, const btVehicleTuning& tuning, btRigidBody* chassis,
                 btVehicleRaycaster* raycaster)
      : btRaycastVehicle(tuning, chassis, raycaster), _owner(owner) {}

  void updateVehicle(btScalar step) override {
    // A sleeping chassis is not integrated, so suspension impulses would only pile up.
    if (!_owner.ApplyInputs(step)) return;
    btRaycastVehicle::updateVehicle(step);
    _owner.AfterUpdate(step);
  }

 private:
  RaycastVehicle& _owner;
};

namespace {
// Keeps Bullet's roll torque low so sharp turns do not tip the car over.
constexpr float kRollInfluence = 0.2f;

float Finite(float v, float fallback = 0) { return std::isfinite(v) ? v : fallback; }
}  // namespace

// The Bullet body is compared too, because a Rigidbody creates a new one each time it is enabled
// and the vehicle would still point at the old one. The wheel lists must match in order as well.
bool RaycastVehicle::Serves(const Rigidbody& chassis, const std::vector<WheelCollider*>& wheels) const {
  return _chassis == &chassis && _vehicle->getRigidBody() == chassis.BulletBody() && _wheels == wheels;
}

RaycastVehicle::RaycastVehicle(PhysicsWorld& world, Rigidbody& chassis, const std::vector<WheelCollider*>& wheels)
    : _world(world), _chassis(&chassis), _wheels(wheels) {
  btRigidBody* body = chassis.BulletBody();
  _raycaster = std::make_unique<VehicleRaycaster>(world.Bullet(), body);
  btRaycastVehicle::btVehicleTuning tuning;
  // The vehicle keeps a raw pointer to the raycaster. _raycaster is declared before _vehicle, so
  // it is destroyed after it.
  _vehicle = std::make_unique<WheeledVehicle>(*this, tuning, body, _raycaster.get());
  // Right is X, up is Y and forward is Z; the wheel's down direction and the front test on top.z
  // below rely on this.
  _vehicle->setCoordinateSystem(0, 1, 2);
  const Transform* frame = chassis.transform();
  const Quaternion inverse = glm::inverse(frame->Rotation());
  for (size_t i = 0; i < _wheels.size(); ++i) {
    WheelCollider* w = _wheels[i];
    // The wheel centre goes from world space into the chassis frame by undoing position and
    // rotation only, since the Bullet body's pose carries no scale.
    const Vector3 top = inverse * (w->transform()->TransformPoint(w->Centre) - frame->Position());
    _vehicle->addWheel(ToBullet(top), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                       std::max(0.0f, Finite(w->SuspensionDistance)), std::max(0.01f, Finite(w->Radius, 0.5f)), tuning,
                       top.z > 0);
    w->Bind(this, static_cast<int>(i));
  }
  _rpm.assign(_wheels.size(), 0);
  _lastRotation.assign(_wheels.size(), 0);
  world.Bullet().addAction(_vehicle.get());
}

RaycastVehicle::~RaycastVehicle() {
  // Bullet does not own its actions, so the vehicle must leave the world before the member is
  // freed.
  _world.Bullet().removeAction(_vehicle.get());
  for (WheelCollider* w : _wheels)
    if (w) w->Bind(nullptr, -1);
}

void RaycastVehicle::Forget(WheelCollider* wheel) {
  for (WheelCollider*& w : _wheels)
    if (w == wheel) {
      w->Bind(nullptr, -1);
      // The slot stays as null so that later wheels keep their indices; ApplyInputs then gives
      // this one no engine force and no brake.
      w = nullptr;
    }
}

int RaycastVehicle::Substeps() const {
  // A parked car asleep on its brakes needs no fine steps, whatever its wheels ask.
  if (_chassis->IsSleeping()) return 1;
  const float speed = glm::length(_chassis->Velocity());
  // The first wheel still present decides for the whole vehicle, since the chassis is stepped as
  // one; a speed equal to the threshold takes the upper count.
  for (WheelCollider* w : _wheels)
    if (w) return speed < w->SubstepSpeedThreshold() ? w->SubstepsBelow() : w->SubstepsAbove();
  return 1;
}

bool RaycastVehicle::ApplyInputs(float step) {
  btRigidBody* body = _chassis->BulletBody();
  const float mass = _chassis->Mass();
  bool driven = false;
  for (size_t i = 0; i < _wheels.size(); ++i) {
    const int index = static_cast<int>(i);
    btWheelInfo& info = _vehicle->getWheelInfo(index);
    WheelCollider* w = _wheels[i];
    if (!w || !w->IsActiveAndEnabled()) {
      // Bullet keeps the last force and brake it was given, so a missing or disabled wheel has to
      // be zeroed or it would go on pushing.
      _vehicle->applyEngineForce(0, index);
      _vehicle->setBrake(0, index);
      continue;
    }
    w->CheckFinite();
    const float radius = std::max(0.01f, Finite(w->Radius, info.m_wheelsRadius));
    const float travel = std::max(0.0f, Finite(w->SuspensionDistance, info.m_suspensionRestLength1));
    info.m_wheelsRadius = radius;
    info.m_suspensionRestLength1 = travel;
    info.m_maxSuspensionTravelCm = travel * 100;
    // Bullet's suspension constants are per kilogram of chassis.
    info.m_suspensionStiffness = std::max(0.0f, Finite(w->Spring)) / mass;
    info.m_wheelsDampingCompression = info.m_wheelsDampingRelaxation = std::max(0.0f, Finite(w->Damper)) / mass;
    info.m_frictionSlip = std::max(0.0f, Finite(w->Friction));
    info.m_rollInfluence = kRollInfluence;
    info.m_maxSuspensionForce = mass * 1000;

    const float steering = Finite(w->SteerAngle) * Mathf::Deg2Rad;
    const float motor = Finite(w->MotorTorque);
    // Must come before setSteeringValue, which overwrites the old angle. Only a change of steering
    // counts, so wheels held at a fixed angle let the car fall asleep, while motor torque keeps it
    // awake.
    if (motor != 0 || steering != info.m_steering) driven = true;
    _vehicle->setSteeringValue(steering, index);
    // Bullet 3.24 skips the friction limit on a wheel whose side impulse is exactly zero,
    // so a driven wheel could push without bound; the engine force is held to the grip.
    const float grip = info.m_wheelsSuspensionForce * info.m_frictionSlip;
    // Torque over radius gives the force at the contact: 300 N·m on a 0.3 m wheel is 1000 N. The
    // suspension force in the limit comes from the previous update, and a wheel in the air has
    // none, so it gets no drive.
    _vehicle->applyEngineForce(std::clamp(motor / radius, -grip, grip), index);
    // Bullet takes the brake as the largest impulse per update, hence the factor `step`: 300 N·m
    // at 0.3 m over 0.02 s allows 20 N·s.
    _vehicle->setBrake(std::max(0.0f, Finite(w->BrakeTorque)) / radius * step, index);
  }
  if (driven) body->activate(true);
  return body->isActive();
}

void RaycastVehicle::AfterUpdate(float step) {
  for (size_t i = 0; i < _wheels.size(); ++i) {
    const float rotation = _vehicle->getWheelInfo(static_cast<int>(i)).m_rotation;
    // Radians per second turned into revolutions per minute: 0.5 rad in 0.02 s is 25 rad/s, or
    // about 239 rpm.
    _rpm[i] = (rotation - _lastRotation[i]) / step * 60.0f / (2 * Mathf::PI);
    _lastRotation[i] = rotation;
  }
}

void RaycastVehicle::WheelPose(int index, Vector3& position, Quaternion& rotation) const {
  _vehicle->updateWheelTransform(index, false);
  const btWheelInfo& info = _vehicle->getWheelInfo(index);
  position = FromBullet(info.m_worldTransform.getOrigin());
  const float spin = info.m_rotation * Mathf::Rad2Deg;
  // Read from right to left: the wheel spins about its axle, is steered about the chassis' up
  // axis, then takes the chassis' rotation.
  rotation = _chassis->transform()->Rotation() * Mathf::AngleAxis(info.m_steering * Mathf::Rad2Deg, Vector3(0, 1, 0)) *
             Mathf::AngleAxis(spin, Vector3(1, 0, 0));
}

bool RaycastVehicle::WheelGrounded(int index) const {
  return _vehicle->getWheelInfo(index).m_raycastInfo.m_isInContact;
}

float RaycastVehicle::WheelRpm(int index) const { return _rpm[index]; }

}  // namespace engine
