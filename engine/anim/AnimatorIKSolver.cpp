#include "engine/anim/AnimatorIKSolver.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

namespace {

float AngleBetween(const Vector3& a, const Vector3& b) {
  return std::acos(Mathf::Clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

// The world rotation `delta` applied on top of the bone's current world rotation.
void RotateWorld(Transform& bone, const Quaternion& delta) {
  bone.SetRotation(glm::normalize(delta * bone.Rotation()));
}

}  // namespace

void AnimatorIKSolver::SolveTwoBone(Transform& upper, Transform& middle, Transform& end, const Vector3& target,
                                    float weight) {
  weight = Mathf::Clamp01(weight);
  if (weight <= 0 || !Mathf::IsFinite(target)) return;
  const Vector3 a = upper.Position(), b = middle.Position(), c = end.Position();
  const Vector3 t = Mathf::Lerp(c, target, weight);
  const float lab = glm::length(b - a), lbc = glm::length(c - b);
  if (lab < 1e-5f || lbc < 1e-5f || glm::length(t - a) < 1e-5f) return;
  const float lat = Mathf::Clamp(glm::length(t - a), 1e-3f, lab + lbc - 1e-3f);

  // Elbow angle from the law of cosines, so the limb spans exactly the distance to the target.
  const float current = AngleBetween(a - b, c - b);
  const float wanted = std::acos(Mathf::Clamp((lab * lab + lbc * lbc - lat * lat) / (2 * lab * lbc), -1.0f, 1.0f));
  Vector3 axis = glm::cross(a - b, c - b);
  if (glm::length(axis) < 1e-6f) axis = glm::cross(a - b, Vector3(0, 1, 0));
  if (glm::length(axis) < 1e-6f) axis = glm::cross(a - b, Vector3(1, 0, 0));
  RotateWorld(middle, glm::angleAxis(wanted - current, glm::normalize(axis)));

  // Then swing the whole limb so the end points at the target.
  const Vector3 reached = end.Position() - a;
  if (glm::length(reached) > 1e-5f) RotateWorld(upper, Mathf::FromToRotation(reached, t - a));
}

void AnimatorIKSolver::TurnToward(Transform& bone, const Vector3& target, float weight) {
  weight = Mathf::Clamp01(weight);
  const Vector3 to = target - bone.Position();
  if (weight <= 0 || !Mathf::IsFinite(to) || glm::length(to) < 1e-5f) return;
  const Quaternion full = Mathf::FromToRotation(bone.Forward(), to);
  RotateWorld(bone, Mathf::Slerp(Quaternion(1, 0, 0, 0), full, weight));
}

}  // namespace engine
