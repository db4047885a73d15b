#pragma once
// A soldier's PatrolState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/PatrolState.h"

namespace Warden {
class EnemyBehaviour;
}

namespace Warden::EnemyStates {

using PatrolState = OpponentStates::PatrolState<EnemyBehaviour>;

}  // namespace Warden::EnemyStates
