/*
 * Supplies one looping animation state that turns its target about the vertical axis.
 */
#include "content/prefabs/pickups/PickupSpin.h"

#include "engine/core/GameObject.h"

namespace content {

std::shared_ptr<const engine::AnimatorController> PickupSpin::Controller() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState& spin = c->BaseLayer().AddState("Spin", TurnTime, true);
    spin.Animate = [](engine::GameObject& target, float t, float) {
      // A quarter of the turn (t = 0.25) gives 90 degrees; t = 1 matches t = 0, so the loop shows
      // no jump.
      target.transform()->SetLocalEulerAngles({0, 360 * t, 0});
    };
    return c;
  }();
  return controller;
}

}  // namespace content
