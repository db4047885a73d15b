#pragma once
// A zombie's SearchState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/SearchState.h"

namespace Warden {
class ZombieBehaviour;
}

namespace Warden::ZombieStates {

using SearchState = OpponentStates::SearchState<ZombieBehaviour>;

}  // namespace Warden::ZombieStates
