#pragma once
// The menu's turntable: a finger drag turns it about the world vertical; otherwise it may spin
// on its own axes.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "game/core/Base.h"

namespace Warden {

class SimpleRotator : public Corvid::Base {
 public:
  /// Spins by itself while no finger is down.
  bool shouldRotate = true;
  /// Degrees per second about each own axis.
  engine::Vector3 angleRot{0, 20, 0};
  /// Multiplier of both the drag and the spin.
  float speedRot = 1;
  /// The last touch read.
  engine::Touch touch;

  /// Drag, else spin.
  void Update() override;
  /// Faces the turntable to Euler angles (0, 200, 0).
  void ResetEulerPos();

  /// Turns `target` by −(the first finger's horizontal movement this frame × `multiplier`)
  /// degrees about the world vertical while it moves, and logs when it lifts; false when no
  /// finger is down. `last` receives the touch read.
  static bool TurnByFirstTouch(engine::Transform& target, const engine::Input& input, float multiplier,
                               engine::Touch& last);
};

}  // namespace Warden
