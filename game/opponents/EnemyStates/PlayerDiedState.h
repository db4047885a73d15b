#pragma once
// A soldier's PlayerDiedState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/PlayerDiedState.h"

namespace Warden {
class EnemyBehaviour;
}

namespace Warden::EnemyStates {

using PlayerDiedState = OpponentStates::PlayerDiedState<EnemyBehaviour>;

}  // namespace Warden::EnemyStates
