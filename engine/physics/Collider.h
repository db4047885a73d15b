#pragma once
// Base of every shape that takes part in the scene's physics world.
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class btCollisionShape;
class btCollisionObject;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// A shape on a game object. Without a rigidbody above it the collider is static and, if its
/// object moves, follows its transform each fixed step. Disabled colliders leave the world.
class Collider : public Behaviour {
 public:
  ~Collider() override;

  /// Offset of the shape from the transform, local metres.
  const Vector3& Centre() const { return _centre; }
  void SetCentre(const Vector3& centre);
  /// A trigger reports overlaps (OnTriggerEnter/Exit) and blocks nothing.
  bool IsTrigger() const { return _isTrigger; }
  void SetTrigger(bool isTrigger);
  /// Physic material name, read by footsteps and decals ("" when none).
  const std::string& Material() const { return _material; }
  void SetMaterial(std::string material) { _material = std::move(material); }

  /// The rigidbody this collider moves with (this object or an ancestor), or null when static.
  Rigidbody* AttachedRigidbody() const;
  /// The physics world of this collider's scene.
  PhysicsWorld& World() const;

  /// Joins the scene's physics world (alone, or as part of the rigidbody above it).
  void OnEnable() override;
  /// Leaves the world at once; a disabled collider is neither hit nor hits.
  void OnDisable() override;
  /// Engine use: drops out of the physics world (also when the world itself goes first).
  void LeaveWorld();

  /// Engine use: the collider behind a Bullet object (and compound child index), or null.
  static Collider* FromBullet(const btCollisionObject* object, int childIndex);
  /// Engine use: the collider owning a standalone Bullet object; null for bodies and others.
  static Collider* StandaloneFromBullet(const btCollisionObject* object);
  /// Engine use: the standalone Bullet object of a static, trigger or controller collider.
  btCollisionObject* BulletObject() const { return _object.get(); }
  /// Engine use: the current shape, built for the transform's scale on demand (may be null).
  btCollisionShape* Shape();
  /// Engine use: the world pose of the shape (transform with the centre applied).
  virtual void ShapePose(Vector3& position, Quaternion& rotation) const;
  /// Engine use: places the standalone object at the transform's pose; rebuilds a changed shape.
  void SyncStandalone();
  /// Engine use: creates or drops the standalone object (when not part of a rigidbody).
  void SetStandalone(bool standalone);
  /// Engine use: the body whose compound holds this collider, or null.
  Rigidbody* CompoundOwner() const { return _compoundOwner; }
  /// Engine use: set by the body that takes (or lets go of) this collider's shape.
  void SetCompoundOwner(Rigidbody* body) { _compoundOwner = body; }
  /// Whether this collider is a character controller (always standalone, moved by its owner).
  virtual bool IsController() const { return false; }
  /// Whether bodies and controllers are stopped by this collider (a controller can turn it off).
  virtual bool BlocksOthers() const { return true; }
  /// Whether this shape may become part of a rigidbody (triangle meshes stay static).
  virtual bool CanJoinBody() const { return !_isTrigger && !IsController(); }
  /// Whether contacts on this shape get Bullet's internal-edge correction (triangle meshes).
  virtual bool AdjustsInternalEdges() const { return false; }

 protected:
  Collider();
  /// A new Bullet shape for `scale` (world scale of the transform); null if nothing to collide.
  virtual std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) = 0;
  /// Marks the shape for rebuilding and tells the world.
  void ShapeChanged();
  /// Logs a warning that names this collider's object.
  void Warn(const std::string& message) const;

 private:
  void AddStandaloneToWorld();
  void RemoveStandaloneFromWorld();

  Vector3 _centre{0};
  bool _isTrigger = false;
  std::string _material;
  PhysicsWorld* _world = nullptr;       // set while registered
  Rigidbody* _compoundOwner = nullptr;  // body whose compound holds our shape
  std::unique_ptr<btCollisionShape> _shape;
  std::unique_ptr<btCollisionObject> _object;
  bool _shapeDirty = true;
  bool _inWorld = false;
  bool _moving = false;  // has moved since placement: treated as kinematic
  Vector3 _builtScale{1};
  Vector3 _placedPosition{0};
  Quaternion _placedRotation{1, 0, 0, 0};
};

}  // namespace engine
