#pragma once
// The six planes of a view-projection, for skipping what a camera cannot see.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Frustum {
 public:
  explicit Frustum(const Matrix4& viewProjection);
  /// Whether a sphere (world centre and radius) is at least partly inside.
  bool Intersects(const Vector3& centre, float radius) const;

 private:
  std::array<Vector4, 6> _planes;
};

}  // namespace engine
