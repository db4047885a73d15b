#pragma once
// A soldier's body: one skinned mesh per look on the animator's bone set (children named after
// the bones), so it bends at the joints and the gear shapes its outline.
#include <functional>
#include <string>

#include "content/prefabs/players/SoldierLook.h"
#include "engine/core/GameObject.h"

namespace content {

class SoldierFigure {
 public:
  SoldierFigure() = delete;
  /// Builds the bones and the body under `root`, whose origin is between the feet.
  static void Build(engine::GameObject& root, const SoldierLook& look);
  /// Changes the look of a soldier built by Build (before it first moves): `change` edits it and
  /// the body is swapped for that look's. A root that is not a soldier's is left alone.
  static void Restyle(engine::GameObject& root, const std::function<void(SoldierLook&)>& change);
  /// A new child `name` of the chest where the weapon is held: before the right chest, turned
  /// against the armed chest's turn (SoldierAnimator::BladeDegrees) so it points ahead.
  static engine::GameObject* WeaponHold(engine::GameObject& root, std::string name);
};

}  // namespace content
