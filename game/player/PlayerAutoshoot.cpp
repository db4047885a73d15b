/*
 * Each update looks for an AutoshootTarget on the object the player aims at or on its parents and,
 * if it is alive, raises FireRequested, which PlayerBehaviour handles like any other request.
 */
#include "game/player/PlayerAutoshoot.h"

#include "game/core/Events.h"
#include "game/mission/SaveLoad.h"
#include "game/player/AutoshootTarget.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

void PlayerAutoshoot::Awake() {
  player = GetComponent<PlayerBehaviour>();
  if (useSavedData) isEnabled = SaveLoad::IsAutoShoot();
}

void PlayerAutoshoot::Update() {
  if (!isEnabled || !player) return;
  engine::Transform* aimed = player->FireHitObject.Get();
  if (!aimed) return;
  const auto* target = aimed->GetComponentInParent<AutoshootTarget>();
  if (target && target->IsAliveTarget()) Corvid::Events::FireRequested.Call();
}

}  // namespace Warden
