#pragma once
// A zombie's ChaseState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/ChaseState.h"

namespace Warden {
class ZombieBehaviour;
}

namespace Warden::ZombieStates {

using ChaseState = OpponentStates::ChaseState<ZombieBehaviour>;

}  // namespace Warden::ZombieStates
