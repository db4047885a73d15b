/*
 * Chooses on each update between the peaceful crosshair, the enemy one and none. The tests run in
 * a fixed order: Hidden wins over the rest, then AimsAtOpponent, and the peaceful crosshair is
 * what remains. Set switches both images in one call, so the choice made last frame does not
 * linger.
 */
#include "game/hud/PlayerCrosshair.h"

#include "game/core/Events.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::SceneLoaded, &Events::GameResumed, &Events::PlayerRevived};
Corvid::Event<>* const kHide[] = {&Events::GamePaused, &Events::PlayerDied};
}  // namespace

MissionPanel::EventList PlayerCrosshair::ShowEvents() const { return kShow; }
MissionPanel::EventList PlayerCrosshair::HideEvents() const { return kHide; }

void PlayerCrosshair::Start() { _player = PlayerBehaviour::instance; }

void PlayerCrosshair::Update() {
  // The mission may create its player after the HUD first shows.
  if (!_player) _player = PlayerBehaviour::instance;
  PlayerBehaviour* player = _player.Get();
  // With a dead player the images keep their last state; the PlayerDied event in kHide deals with
  // the panel as a whole.
  if (!player || !player->IsAlive) return;
  if (Hidden(*player))
    Set(false, false);
  else if (AimsAtOpponent(*player))
    Set(false, true);
  else
    Set(true, false);
}

bool PlayerCrosshair::Hidden(const PlayerBehaviour& player) const {
  if (!showCrosshairWhileRunning && player.IsRunning) return true;
  if (player.IsUnarmedMode || player.IsThrowingGrenade || player.IsDrivingVehicle) return true;
  PlayerWeapon* weapon = player.CurrentWeaponBehaviour();
  // Aiming removes the crosshair only when the weapon's scope settings have IsFPS set; aiming with
  // another weapon keeps it.
  return player.IsAiming && weapon && weapon->ScopeSettings.IsFPS;
}

bool PlayerCrosshair::AimsAtOpponent(const PlayerBehaviour& player) {
  engine::Transform* hit = player.FireHitObject.Get();
  if (!hit) return false;
  engine::GameObject* g = hit->gameObject();
  // The object under the aim may be a child part of the opponent, so the search climbs through its
  // parents.
  return g->GetComponentInParent<EnemyBehaviour>(true) || g->GetComponentInParent<ZombieBehaviour>(true);
}

void PlayerCrosshair::Set(bool peaceful, bool enemy) {
  if (peacefulCrosshair) peacefulCrosshair->gameObject()->SetActive(peaceful);
  if (enemyCrosshair) enemyCrosshair->gameObject()->SetActive(enemy);
}

}  // namespace Warden
