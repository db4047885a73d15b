/*
 * Keeps a list of bones in which a parent comes before its children, weights vertices to the
 * nearest bones, and turns a pose into matrices. AddBone enforces the order, and Palette depends
 * on it to finish in one pass. Bind measures against the rest-pose segments, and the bone numbers
 * it writes are the same indices that Palette fills.
 */
#include "engine/procedural/Skeleton.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

float DistanceToSegment(const Vector3& p, const Vector3& a, const Vector3& b) {
  const Vector3 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Clamping keeps the closest point between the ends; a bone of no length is measured to its
  // head.
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
  return glm::distance(p, a + ab * t);
}

}  // namespace

int Skeleton::AddBone(std::string name, int parent, const Vector3& head, const Vector3& tail) {
  if (int(_bones.size()) >= VertexSkin::MaxBones) {
    Log::Error("Procedural", "skeleton: bone \"" + name + "\" is past the " + std::to_string(VertexSkin::MaxBones) +
                                 " bones a palette holds");
    return -1;
  }
  // Since a parent must already be in the list, the hierarchy can hold no cycles.
  if (parent < -1 || parent >= int(_bones.size())) {
    Log::Error("Procedural", "skeleton: bone \"" + name + "\" names parent " + std::to_string(parent) +
                                 ", which is not an earlier bone");
    return -1;
  }
  _bones.push_back({std::move(name), parent, head, tail});
  return int(_bones.size()) - 1;
}

// Names are not checked for duplicates when added; the first match wins.
int Skeleton::Find(std::string_view name) const {
  for (std::size_t i = 0; i < _bones.size(); ++i)
    if (_bones[i].Name == name) return int(i);
  return -1;
}

std::vector<VertexSkin> Skeleton::Bind(const Geometry& geometry, float blend) const {
  std::vector<int> all(_bones.size());
  for (std::size_t b = 0; b < all.size(); ++b) all[b] = int(b);
  return Bind(geometry, blend, all);
}

std::vector<VertexSkin> Skeleton::Bind(const Geometry& geometry, float blend, std::span<const int> bones) const {
  std::vector<VertexSkin> out(geometry.Vertices.size());
  std::vector<int> chosen;
  for (int b : bones)
    if (b >= 0 && b < int(_bones.size())) chosen.push_back(b);
  // The vertices keep VertexSkin's default values here.
  if (chosen.empty()) return out;
  std::vector<std::pair<float, int>> near(chosen.size());
  for (std::size_t v = 0; v < out.size(); ++v) {
    const Vector3& p = geometry.Vertices[v].Position;
    for (std::size_t k = 0; k < chosen.size(); ++k) {
      const Bone& b = _bones[std::size_t(chosen[k])];
      near[k] = {DistanceToSegment(p, b.Head, b.Tail), chosen[k]};
    }
    // Pairs sort by distance and then by bone index, so equal distances resolve the same way each
    // time.
    std::sort(near.begin(), near.end());
    const int count = std::min<int>(4, int(near.size()));
    float weights[4] = {1, 0, 0, 0}, total = 0;
    for (int k = 0; k < count; ++k) {
      // Weight falls from 1 at the nearest bone's distance to 0 at `blend` beyond it.
      weights[k] = blend > 0 ? std::max(0.0f, 1 - (near[k].first - near[0].first) / blend) : (k == 0 ? 1.0f : 0.0f);
      // The nearest bone weighs 1, so the total is at least 1 and safe to divide by. With a blend
      // of 0.08 and distances 0.10 and 0.14, the weights 1 and 0.5 become about 0.67 and 0.33.
      total += weights[k];
    }
    VertexSkin& s = out[v];
    for (int k = 0; k < 4; ++k) {
      s.Bones[k] = k < count ? float(near[k].second) : 0.0f;
      s.Weights[k] = k < count ? weights[k] / total : 0.0f;
    }
  }
  return out;
}

std::vector<Matrix4> Skeleton::Palette(const std::vector<Quaternion>& rotations) const {
  std::vector<Matrix4> palette(_bones.size());
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    const Bone& b = _bones[i];
    // The quaternion is written w first, so this fallback is the identity.
    const Quaternion r = i < rotations.size() ? rotations[i] : Quaternion(1, 0, 0, 0);
    // Turning about the head in rest-pose space, after whatever moved the parent.
    const Matrix4 local =
        glm::translate(Matrix4(1), b.Head) * glm::mat4_cast(glm::normalize(r)) * glm::translate(Matrix4(1), -b.Head);
    // The bone's own turn applies first, then the parent's finished matrix, which already includes
    // its ancestors.
    palette[i] = b.Parent >= 0 ? palette[b.Parent] * local : local;
  }
  return palette;
}

}  // namespace engine
