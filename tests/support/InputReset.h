#pragma once
// The shared continuous input back at its start values, so no test inherits another's stick.
#include "game/input/InputController.h"

namespace Warden::test {

inline void ResetInput() {
  InputController::SetVerticalMovement(0);
  InputController::SetHorizontalMovement(0);
  InputController::SetVerticalRotation(0);
  InputController::SetHorizontalRotation(0);
  InputController::SetIsLookDistance(false);
  InputController::SetIsRun(false);
  InputController::SetIsBrakePressed(false);
}

}  // namespace Warden::test
