#pragma once
// A soldier's SearchState is the one every opponent kind shares.
#include "game/opponents/OpponentStates/SearchState.h"

namespace Warden {
class EnemyBehaviour;
}

namespace Warden::EnemyStates {

using SearchState = OpponentStates::SearchState<EnemyBehaviour>;

}  // namespace Warden::EnemyStates
