#pragma once
// A soldier's IdleState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/IdleState.h"

namespace Warden {
class EnemyBehaviour;
}

namespace Warden::EnemyStates {

using IdleState = OpponentStates::IdleState<EnemyBehaviour>;

}  // namespace Warden::EnemyStates
