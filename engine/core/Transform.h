#pragma once
// Position, rotation and scale in a parent hierarchy, world values computed on demand.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  ~Transform() override;

  Vector3 Position() const;
  void SetPosition(const Vector3& p);
  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(const Vector3& p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(const Quaternion& q);
  /// World Euler angles in degrees, each in [0, 360).
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  /// Local Euler angles in degrees, each in [0, 360).
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(const Vector3& s);
  /// World scale as far as a scale can express it (product of the chain).
  Vector3 LossyScale() const;

  Vector3 Forward() const;
  Vector3 Right() const;
  Vector3 Up() const;
  /// Turns so that forward points along `direction` with world up as up.
  void SetForward(const Vector3& direction);
  /// Turns to look at `target`: forward along target − position, `up` as up.
  void LookAt(const Vector3& target, const Vector3& up = Vector3(0, 1, 0));
  void LookAt(const Transform& target, const Vector3& up = Vector3(0, 1, 0)) { LookAt(target.Position(), up); }
  void Translate(const Vector3& delta, Space space = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const;
  Vector3 InverseTransformDirection(const Vector3& world) const;
  Vector3 TransformVector(const Vector3& local) const;
  Matrix4 LocalToWorldMatrix() const;
  Matrix4 WorldToLocalMatrix() const;

  Transform* Parent() const { return _parent; }
  /// Re-parents (null: to the scene root). With `worldPositionStays` the world pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  /// Detaches to the scene root keeping the world pose.
  void Unparent() { SetParent(nullptr, true); }
  Transform* Root();
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return _children; }
  int GetSiblingIndex() const;
  /// Moves among its siblings (or the scene's roots); out-of-range indices clamp.
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  /// Child by name, or by a "a/b/c" path of names; null if none.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

 protected:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  Transform() = default;
  void MarkDirty();

 private:
  void UpdateWorld() const;
  std::vector<Transform*>& SiblingList();
  /// Leaves its parent's children (or the scene's roots) for good: the object is being destroyed.
  void LeaveHierarchy();

  Vector3 _localPosition{0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1};
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  mutable bool _dirty = true;
  mutable Matrix4 _world{1};
  mutable Quaternion _worldRotation{1, 0, 0, 0};
};

}  // namespace engine
