/*
 * Copies each mesh into a Geometry and adds it under the null material, so every part lands in the
 * one group Build converts.
 */
#include "engine/procedural/ModelBuilder.h"

namespace engine {

ModelBuilder& ModelBuilder::Add(const Mesh& part, const Vector3& position, const Color& color,
                                const Quaternion& rotation, const Vector3& scale) {
  _parts.Add(Geometry(part.Vertices(), part.Indices()), position, color, nullptr, rotation, scale);
  return *this;
}

std::shared_ptr<Mesh> ModelBuilder::Build() const { return _parts.PartsWith(nullptr).ToMesh(); }

}  // namespace engine
