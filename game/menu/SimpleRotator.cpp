/*
 * Turns an object about the world vertical by finger drag, and spins it about its own axes on
 * frames without a touch.
 */
#include "game/menu/SimpleRotator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Warden {

bool SimpleRotator::TurnByFirstTouch(engine::Transform& target, const engine::Input& input, float multiplier,
                                     engine::Touch& last) {
  if (input.TouchCount() == 0) return false;
  last = input.GetTouch(0);
  if (last.Phase == engine::TouchPhase::Moved) {
    const engine::Quaternion turn =
        engine::Mathf::AngleAxis(-last.DeltaPosition.x * multiplier, engine::Vector3(0, 1, 0));
    // Multiplying on the left applies the turn in world axes, so a tilted object still turns about
    // the vertical. A 10-unit move at multiplier 0.5 gives −5 degrees.
    target.SetRotation(turn * target.Rotation());
  } else if (last.Phase == engine::TouchPhase::Ended) {
    engine::Log::Info("SimpleRotator", "Touch Phase Ended.");
  }
  return true;
}

void SimpleRotator::Update() {
  // A finger held still also returns true, which pauses the spin.
  if (TurnByFirstTouch(*transform(), GetEngine().GetService<engine::Input>(), speedRot, touch)) return;
  if (shouldRotate) transform()->Rotate(angleRot * GetTime().DeltaTime() * speedRot);
}

void SimpleRotator::ResetEulerPos() { transform()->SetEulerAngles({0, 200, 0}); }

}  // namespace Warden
