#pragma once
// The end: the body falls, the kill is announced, and the body is removed later.
#include "game/opponents/OpponentState.h"

namespace Warden::OpponentStates {

template <class Host>
class DeathState : public OpponentState<Host> {
 public:
  using OpponentState<Host>::OpponentState;
  void OnEnter() override;
};

}  // namespace Warden::OpponentStates
