#pragma once
// Runs toward the player while it is seen beyond the attack radius.
#include "game/opponents/OpponentState.h"

namespace Warden::OpponentStates {

template <class Host>
class ChaseState : public OpponentState<Host> {
 public:
  using OpponentState<Host>::OpponentState;
  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  /// Out of sight, or farther than the detection radius.
  bool IsPlayerLost();
};

}  // namespace Warden::OpponentStates
