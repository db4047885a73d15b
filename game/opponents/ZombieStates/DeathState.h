#pragma once
// A zombie's DeathState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/DeathState.h"

namespace Warden {
class ZombieBehaviour;
}

namespace Warden::ZombieStates {

using DeathState = OpponentStates::DeathState<ZombieBehaviour>;

}  // namespace Warden::ZombieStates
