#pragma once
// Stands still and waits until the player is heard or seen.
#include "game/opponents/OpponentState.h"

namespace Warden::OpponentStates {

template <class Host>
class IdleState : public OpponentState<Host> {
 public:
  using OpponentState<Host>::OpponentState;
  void OnEnter() override;
  void OnUpdate() override;
};

}  // namespace Warden::OpponentStates
