#pragma once
// One state of a zombie's state machine.
#include "game/opponents/OpponentState.h"

namespace Warden {

class ZombieBehaviour;
using ZombieBehaviourState = OpponentState<ZombieBehaviour>;

}  // namespace Warden
