#pragma once
// A sphere-shaped collider.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  /// Local metres (default 0.5); non-positive or non-finite radii are refused.
  float Radius() const { return _radius; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
