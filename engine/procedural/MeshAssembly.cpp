/*
 * Collects placed parts into one geometry per material and turns each group into a mesh on Build.
 * Add bakes the placement and tint into the group's vertices, so a part can't be moved or removed
 * afterwards. BakeOcclusion belongs after the last Add, since it sees only the groups present when
 * it runs.
 */
#include "engine/procedural/MeshAssembly.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

MeshAssembly& MeshAssembly::Add(const Geometry& part, const Matrix4& transform, const Color& tint,
                                std::shared_ptr<Material> material) {
  auto it = std::find_if(_groups.begin(), _groups.end(), [&](const Group& g) { return g.material == material; });
  // A new group goes at the end, which keeps pieces in first-added order; `material` is moved only
  // once the search has finished comparing it.
  if (it == _groups.end()) it = _groups.insert(_groups.end(), Group{std::move(material), {}});
  it->geometry.Append(part, transform, tint);
  return *this;
}

MeshAssembly& MeshAssembly::Add(const Geometry& part, const Vector3& position, const Color& tint,
                                std::shared_ptr<Material> material, const Quaternion& rotation, const Vector3& scale) {
  // Applied right to left: scale, then rotation, then translation, so scaling follows the part's
  // own axes.
  const Matrix4 m = glm::translate(Matrix4(1), position) * glm::mat4_cast(rotation) * glm::scale(Matrix4(1), scale);
  return Add(part, m, tint, std::move(material));
}

MeshAssembly& MeshAssembly::BakeOcclusion(const OcclusionSettings& settings) {
  for (std::size_t i = 0; i < _groups.size(); ++i) {
    // The group itself is left out because Bake already tests a geometry against its own
    // triangles. Bake changes only occlusion values, not positions, so the order of groups doesn't
    // affect the result.
    Geometry others;
    for (std::size_t k = 0; k < _groups.size(); ++k)
      if (k != i) others.Append(_groups[k].geometry);
    OcclusionBaker::Bake(_groups[i].geometry, settings, &others);
  }
  return *this;
}

std::vector<ModelPiece> MeshAssembly::Build() const {
  std::vector<ModelPiece> pieces;
  for (const Group& g : _groups) pieces.push_back({g.material, g.geometry.ToMesh()});
  return pieces;
}

Geometry MeshAssembly::Merged() const {
  Geometry all;
  for (const Group& g : _groups) all.Append(g.geometry);
  return all;
}

const Geometry& MeshAssembly::PartsWith(const std::shared_ptr<Material>& material) const {
  // Gives the returned reference something lasting to point at when no group matches. A reference
  // to a real group can dangle after a later Add grows `_groups`.
  static const Geometry none;
  for (const Group& g : _groups)
    if (g.material == material) return g.geometry;
  return none;
}

}  // namespace engine
