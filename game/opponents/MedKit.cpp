/*
 * Reacts to a collider entering the trigger: when it belongs to the player, the player is healed
 * and the kit is used up.
 */
#include "game/opponents/MedKit.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/PickupSupport.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

void MedKit::OnTriggerEnter(engine::Collider& other) {
  PlayerBehaviour* player = PickupSupport::PlayerOf(other);
  if (!player) return;
  player->RefillHP(RefillAmount);
  SoundManager::PlayClip(SoundManager::ClipName::HealthPickUpSound);
  // The marker is removed while the kit object it is looked up by still exists.
  PickupSupport::RemoveRadarMarker(*gameObject());
  engine::Log::Info("MedKit", "HP refilled");
  GetEngine().Destroy(gameObject());
}

}  // namespace Warden
