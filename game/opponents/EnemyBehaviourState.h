#pragma once
// One state of an enemy soldier's state machine.
#include "game/opponents/OpponentState.h"

namespace Warden {

class EnemyBehaviour;
using EnemyBehaviourState = OpponentState<EnemyBehaviour>;

}  // namespace Warden
