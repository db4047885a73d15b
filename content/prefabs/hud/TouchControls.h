#pragma once
// The four touch-control groups of the touch HUD: the look pad and pause (always there), the
// on-foot controls, the weapon controls and the driving controls; and the get-in and get-out
// buttons (on desktop the use key does their work). The stick and the movement pedals sit under
// the left thumb, look, fire and the rest under the right.
#include "engine/core/Engine.h"

namespace content {

class TouchControls {
 public:
  TouchControls() = delete;

  /// The look pad over the right part of the screen, with the pause button: the permanent group.
  static void BuildLookPad(engine::Engine& e, engine::Transform* canvas);
  /// The on-foot, weapon and vehicle groups, and the get-in and get-out buttons.
  static void Build(engine::Engine& e, engine::Transform* canvas);
};

}  // namespace content
