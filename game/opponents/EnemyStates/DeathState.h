#pragma once
// A soldier's DeathState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/DeathState.h"

namespace Warden {
class EnemyBehaviour;
}

namespace Warden::EnemyStates {

using DeathState = OpponentStates::DeathState<EnemyBehaviour>;

}  // namespace Warden::EnemyStates
