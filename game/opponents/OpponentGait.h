#pragma once
// How an opponent moves its legs, and how fast its agent goes; each kind shows a gait on its
// own animator (blended floats for soldiers, bool flags for zombies).
#include <optional>

namespace Warden {

enum class OpponentGait { Stand, Walk, Run };

struct OpponentPace {
  /// Agent speed while patrolling, and while searching or chasing, units per second.
  float walkSpeed;
  float runSpeed;
  /// Agent acceleration in every moving state; none leaves the scene's value.
  std::optional<float> acceleration;
};

}  // namespace Warden
