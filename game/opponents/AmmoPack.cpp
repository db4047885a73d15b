/*
 * Refills the weapon of the player who touches it, then destroys its own object.
 */
#include "game/opponents/AmmoPack.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/PickupSupport.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {

void AmmoPack::OnTriggerEnter(engine::Collider& other) {
  PlayerBehaviour* player = PickupSupport::PlayerOf(other);
  PlayerWeapon* weapon = player ? player->CurrentWeaponBehaviour() : nullptr;
  // Returning here leaves the pack in place for a later touch.
  if (!weapon) return;
  // Added before ReloadRequested is raised, so a reload finds the new rounds. A MagCapacity of 30
  // adds 60.
  weapon->BulletsAmount += Magazines * weapon->MagCapacity;
  Corvid::Events::GotAmmoPackLoot.Call();
  Corvid::Events::ReloadRequested.Call();
  SoundManager::PlayClip(SoundManager::ClipName::LootPickUpSound);
  PickupSupport::RemoveRadarMarker(*gameObject());
  engine::Log::Info("AmmoPack", "Ammo refilled");
  GetEngine().Destroy(gameObject());
}

}  // namespace Warden
