/*
 * Turns a trigger contact with a "Player" collider into damage on the shared player instance, if
 * there is one.
 */
#include "game/mission/GameEndScript.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

void GameEndScript::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag("Player")) return;
  if (PlayerBehaviour* player = PlayerBehaviour::instance.Get()) player->DecreaseHP(500);
}

}  // namespace Warden
