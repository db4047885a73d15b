#pragma once
// A zombie's PatrolState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/PatrolState.h"

namespace Warden {
class ZombieBehaviour;
}

namespace Warden::ZombieStates {

using PatrolState = OpponentStates::PatrolState<ZombieBehaviour>;

}  // namespace Warden::ZombieStates
