#pragma once
// A box-shaped collider.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  /// Full edge lengths in local metres (default 1, 1, 1); non-positive or non-finite sizes are refused.
  const Vector3& Size() const { return _size; }
  void SetSize(const Vector3& size);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(const Vector3& scale) override;

 private:
  Vector3 _size{1};
};

}  // namespace engine
