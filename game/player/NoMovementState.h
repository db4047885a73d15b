#pragma once
// The camera state after the player's death: nothing moves, and only a revive leaves it.
#include "game/player/CameraState.h"

namespace Warden {

class NoMovementState : public CameraState {
 public:
  using CameraState::CameraState;
};

}  // namespace Warden
