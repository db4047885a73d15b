/*
 * Merges transformed copies of meshes into one vertex and index list. Build copies those lists, so
 * more parts can be added afterwards and built again.
 */
#include "engine/render/ModelBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshPrimitives.h"

namespace engine {

ModelBuilder& ModelBuilder::Add(const Mesh& part, const Vector3& position, const Color& color,
                                const Quaternion& rotation, const Vector3& scale) {
  // Applies right to left: scale, rotation, then translation, so the position itself is neither
  // scaled nor rotated.
  const Matrix4 m = glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation) * glm::scale(Matrix4(1), scale);
  // The inverse transpose keeps normals perpendicular under uneven scale; it needs every scale
  // component to be nonzero.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  const std::uint32_t base = static_cast<std::uint32_t>(_vertices.size());
  for (Vertex v : part.Vertices()) {
    v.Position = Vector3(m * Vector4(v.Position, 1));
    v.Normal = glm::normalize(normalMatrix * v.Normal);
    v.Tint = {v.Tint.r * color.r, v.Tint.g * color.g, v.Tint.b * color.b, v.Tint.a * color.a};
    _vertices.push_back(v);
  }
  const std::size_t first = _indices.size();
  // After a 24-vertex box, the next part's index 0 becomes 24.
  for (std::uint32_t i : part.Indices()) _indices.push_back(base + i);
  // A mirroring scale flips the winding of the part's faces; put it back.
  std::vector<std::uint32_t> added(_indices.begin() + first, _indices.end());
  // The new indices are already shifted, so they are checked against the whole vertex list.
  MeshPrimitives::OrientTriangles(_vertices, added);
  std::copy(added.begin(), added.end(), _indices.begin() + first);
  ++_parts;
  return *this;
}

std::shared_ptr<Mesh> ModelBuilder::Build() const { return std::make_shared<Mesh>(_vertices, _indices); }

}  // namespace engine
