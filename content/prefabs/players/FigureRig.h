#pragma once
// The bone objects every human figure is built on (soldiers and zombies), the skeleton their
// body mesh is skinned to, and the one skinned body that bends with them.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/HumanBone.h"
#include "engine/core/GameObject.h"
#include "engine/procedural/Skeleton.h"

namespace content {

class FigureRig {
 public:
  FigureRig() = delete;
  using Bones = std::array<engine::Transform*, engine::HumanBoneCount>;

  /// Builds the bone objects under `root` (origin between the feet), in HumanBone order.
  static Bones Build(engine::GameObject& root);
  /// The bones in the rest pose, in root space, in HumanBone order.
  static const engine::Skeleton& Skeleton();
  /// Where `bone`'s joint stands at rest, in root space.
  static engine::Vector3 Joint(engine::HumanBone bone);
  /// Shows the body mesh called `name` (built by `build` once per engine, in hips space at rest: see FigureModel)
  /// on the hips, bent by the bones every frame. A body already shown is replaced.
  static void Skin(engine::GameObject& root, const std::string& name,
                   const std::function<std::shared_ptr<engine::Mesh>()>& build);
};

}  // namespace content
