#include "game/vehicles/PlayerCarrier.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

void PlayerCarrier::Start() {
  // Start, not Awake: the mission controller creates and places the player after it has switched
  // the level on, and this runs before the first frame of play.
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  if (!player) {
    engine::Log::Warning("PlayerCarrier", "no player to carry on " + gameObject()->Name);
    return;
  }
  player->transform()->SetParent(transform(), true);
}

}  // namespace Warden
