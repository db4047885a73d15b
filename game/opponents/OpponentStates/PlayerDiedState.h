#pragma once
// The player is dead: stand still until revived.
#include "game/opponents/OpponentState.h"

namespace Warden::OpponentStates {

template <class Host>
class PlayerDiedState : public OpponentState<Host> {
 public:
  using OpponentState<Host>::OpponentState;
  void OnEnter() override;
};

}  // namespace Warden::OpponentStates
