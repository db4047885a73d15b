#pragma once
// A zombie's PlayerDiedState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/PlayerDiedState.h"

namespace Warden {
class ZombieBehaviour;
}

namespace Warden::ZombieStates {

using PlayerDiedState = OpponentStates::PlayerDiedState<ZombieBehaviour>;

}  // namespace Warden::ZombieStates
