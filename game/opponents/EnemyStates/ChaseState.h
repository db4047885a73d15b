#pragma once
// A soldier's ChaseState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/ChaseState.h"

namespace Warden {
class EnemyBehaviour;
}

namespace Warden::EnemyStates {

using ChaseState = OpponentStates::ChaseState<EnemyBehaviour>;

}  // namespace Warden::EnemyStates
