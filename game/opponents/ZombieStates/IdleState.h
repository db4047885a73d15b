#pragma once
// A zombie's IdleState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/IdleState.h"

namespace Warden {
class ZombieBehaviour;
}

namespace Warden::ZombieStates {

using IdleState = OpponentStates::IdleState<ZombieBehaviour>;

}  // namespace Warden::ZombieStates
