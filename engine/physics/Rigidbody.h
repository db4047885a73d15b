#pragma once
// A body moved by the physics world; its colliders (on its object and children) are its shape.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"

class btRigidBody;
class btCompoundShape;

namespace engine {

class Collider;
class PhysicsWorld;

/// Dynamic or kinematic body. After each fixed step the transform follows a dynamic body;
/// a kinematic body follows its transform. Setting the transform teleports either kind.
class Rigidbody : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  /// Kilograms; values at or below zero are refused with a warning.
  float Mass() const { return _mass; }
  void SetMass(float kilograms);
  /// A kinematic body is moved only by its transform and pushes dynamic bodies.
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  /// Linear drag per second (0: none); larger values slow the body faster.
  float Drag() const { return _drag; }
  void SetDrag(float drag);
  /// Angular drag per second (default 0.05).
  float AngularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);

  /// Continuous collision: a fast, small body (a grenade) is swept each step so it cannot
  /// pass through thin walls. Off by default.
  bool ContinuousCollision() const { return _continuous; }
  void SetContinuousCollision(bool continuous);

  /// World velocity, m/s.
  Vector3 Velocity() const;
  void SetVelocity(const Vector3& velocity);
  /// World angular velocity, radians per second.
  Vector3 AngularVelocity() const;
  void SetAngularVelocity(const Vector3& velocity);
  /// World position of the body (its transform's), metres.
  Vector3 Position() const;

  /// Adds a force through the centre of mass (newtons for ForceMode::Force).
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  /// Adds a force at a world point, which also turns the body.
  void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
  /// Adds a torque, newton-metres for ForceMode::Force.
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  /// Pushes the body away from `centre` with `force` fading linearly to zero at `radius`
  /// (metres from the body's nearest bound). Bodies farther than `radius` are untouched.
  /// `upwardsModifier` lowers the apparent centre by that many metres so bodies lift.
  void AddExplosionForce(float force, const Vector3& centre, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  /// Whether the body is resting and skipped by the simulation.
  bool IsSleeping() const;
  void WakeUp();

  /// Joins the world; colliders on this object and below become its shape.
  void OnEnable() override;
  /// Leaves the world; its colliders become static until a body takes them again.
  void OnDisable() override;
  /// Engine use: drops out of the physics world (also when the world itself goes first).
  void LeaveWorld();

  /// Engine use: the Bullet body while enabled.
  btRigidBody* BulletBody() const { return _body.get(); }
  /// Engine use: the collider at a child index of the compound shape, or the first one.
  Collider* ColliderAt(int childIndex) const;
  /// Engine use: adds or removes a collider's shape from the compound.
  void AttachCollider(Collider* collider);
  void DetachCollider(Collider* collider);
  /// Engine use: rebuilds the compound after a collider's shape or centre changed.
  void RebuildShape();
  /// Engine use: before a step, takes a moved transform (teleport or kinematic motion) over.
  void PreStep();
  /// Engine use: applies the forces gathered for this step (they act on every substep).
  void ApplyStepForces();
  /// Engine use: after a step, writes the body pose to the transform and clears forces.
  void PostStep();
  /// Engine use: velocity as it was before the last step (for impact speeds).
  Vector3 PreStepVelocity() const { return _preStepVelocity; }

 private:
  void AddToWorld();
  void RemoveFromWorld();
  void UpdateMassProperties();
  /// The compound, or the lone collider's own shape when it sits at the body's origin.
  void ChooseShape();
  bool CheckFinite(const Vector3& v, const char* what) const;

  float _mass = 1;
  bool _isKinematic = false;
  bool _useGravity = true;
  float _drag = 0;
  float _angularDrag = 0.05f;
  bool _continuous = false;
  PhysicsWorld* _world = nullptr;
  std::unique_ptr<btCompoundShape> _compound;
  std::unique_ptr<btRigidBody> _body;
  std::vector<Collider*> _colliders;  // index = compound child index
  Vector3 _force{0};
  Vector3 _torque{0};
  Vector3 _writtenPosition{0};
  Quaternion _writtenRotation{1, 0, 0, 0};
  Vector3 _preStepVelocity{0};
};

}  // namespace engine
