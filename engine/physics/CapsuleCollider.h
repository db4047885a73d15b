#pragma once
// A capsule-shaped collider: a cylinder with hemispherical ends along one local axis.
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
 public:
  /// Local metres (default 0.5).
  float Radius() const { return _radius; }
  /// Total length including both caps, local metres (default 2); never shorter than 2·radius.
  float Height() const { return _height; }
  /// 0 = X, 1 = Y (default), 2 = Z.
  int Direction() const { return _direction; }
  /// Refuses non-positive or non-finite values and directions other than 0..2 with a warning.
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetDirection(int axis);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) override;

 private:
  float _radius = 0.5f;
  float _height = 2.0f;
  int _direction = 1;
};

}  // namespace engine
