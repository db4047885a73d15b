#pragma once
// The scene's Bullet world: stepping, layer filtering, contacts and the queries game code asks.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

class Scene;
class Collider;
class Rigidbody;
class WheelCollider;
class ContactTracker;
class RaycastVehicle;

/// One per scene (`scene.GetService<PhysicsWorld>()`); stepped at every fixed step.
class PhysicsWorld : public Service {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld() override;

  /// m/s², default (0, −9.81, 0).
  Vector3 Gravity() const;
  void SetGravity(const Vector3& gravity);

  /// Bodies and controllers on layers `a` and `b` pass through each other while ignored.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  /// Whether objects on these layers collide under the matrix (out-of-range layers: false).
  bool LayersCollide(int a, int b) const;
  /// The layers that objects on `layer` collide with.
  LayerMask CollisionMask(int layer) const;

  /// Nearest hit along a ray within `maxDistance` metres (infinite: unbounded).
  std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                                    LayerMask mask = LayerMask::Everything(),
                                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  /// Every collider along the ray, nearest first, one hit per collider.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                                     LayerMask mask = LayerMask::Everything(),
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  /// Nearest hit on the segment from `start` to `end`.
  std::optional<RaycastHit> Linecast(const Vector3& start, const Vector3& end, LayerMask mask = LayerMask::Everything(),
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  /// Nearest hit of a sphere of `radius` swept along `direction`; colliders the sphere
  /// overlaps where it starts are not reported.
  std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                       float maxDistance = Infinity, LayerMask mask = LayerMask::Everything(),
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
  /// Colliders touching or inside the sphere.
  std::vector<Collider*> OverlapSphere(const Vector3& centre, float radius, LayerMask mask = LayerMask::Everything(),
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

  /// Runs one step of `dt` seconds (the engine calls it at every fixed step). Once warmed up, a
  /// step whose touching pairs and trigger overlaps are those of the step before allocates nothing.
  void Step(float dt);
  void OnPhase(FramePhase phase) override;

  /// Engine use: membership of colliders, bodies and wheels.
  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);
  void Register(WheelCollider* wheel);
  void Unregister(WheelCollider* wheel);
  /// Engine use: which colliders belong to which body must be worked out again.
  void MarkAttachmentsDirty() { _attachmentsDirty = true; }
  /// Engine use: the vehicles must be rebuilt from their wheels.
  void MarkVehiclesDirty() { _vehiclesDirty = true; }
  /// Engine use: brings attachments and vehicles up to date (cheap when nothing changed).
  void Sync();
  /// Engine use: whether two Bullet objects may collide (layers, triggers, switches).
  bool ShouldCollide(const btCollisionObject* a, const btCollisionObject* b) const;
  btDiscreteDynamicsWorld& Bullet() { return *_world; }
  const std::vector<Collider*>& Colliders() const { return _colliders; }
  const std::vector<Rigidbody*>& Bodies() const { return _bodies; }

 private:
  bool CheckRay(const char* query, const Vector3& origin, const Vector3& direction, float& maxDistance) const;
  void SyncAttachments();
  void RebuildVehicles();
  void RemoveVehicleOf(Rigidbody* body);
  int SubstepCount() const;

  Scene& _scene;
  std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
  std::unique_ptr<btCollisionDispatcher> _dispatcher;
  std::unique_ptr<btBroadphaseInterface> _broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
  std::unique_ptr<btDiscreteDynamicsWorld> _world;
  std::unique_ptr<ContactTracker> _contacts;
  std::vector<Collider*> _colliders;
  std::vector<Rigidbody*> _bodies;
  std::vector<WheelCollider*> _wheels;
  std::vector<std::unique_ptr<RaycastVehicle>> _vehicles;
  std::vector<Collider*> _probeOverlaps;  // what a query's probe shape touches, kept for its storage
  std::array<std::uint32_t, 32> _layerCollides;
  bool _attachmentsDirty = false;
  bool _vehiclesDirty = false;
};

}  // namespace engine
