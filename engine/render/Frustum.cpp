/*
 * Extracts six inward-facing planes from a matrix and tests spheres against them.
 */
#include "engine/render/Frustum.h"

namespace engine {

Frustum::Frustum(const Matrix4& m) {
  const Matrix4 t = glm::transpose(m);  // rows of m
  _planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  // Unit normals make the plane test a true distance, comparable with the radius.
  for (Vector4& p : _planes) p /= glm::length(Vector3(p));
}

bool Frustum::Intersects(const Vector3& centre, float radius) const {
  for (const Vector4& p : _planes)
    if (glm::dot(Vector3(p), centre) + p.w < -radius) return false;
  return true;
}

}  // namespace engine
