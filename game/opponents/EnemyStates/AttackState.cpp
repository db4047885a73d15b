/*
 * Holds the soldier in place while it turns body and spine to the aim point and fires. Each update
 * first tests for leaving, to chase, or to search, patrol or idle when the player is out of sight,
 * and only then aims. canLookAtPlayer ties the aim to the shots: a shot sets it and a delayed
 * action clears it.
 */
#include "game/opponents/EnemyStates/AttackState.h"

#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyWeapon.h"
#include "game/opponents/OpponentMotion.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden::EnemyStates {

void AttackState::OnEnter() {
  host.SetForwardAnimatorParameter(0);
  host.SetStrafeAnimatorParameter(0);
  host.StopNavMeshAgent();
  host.updateSpineIK = true;
  // An earlier visit may have ended during a freeze, so following is switched on again.
  canLookAtPlayer = true;
}

void AttackState::OnExit() { host.updateSpineIK = false; }

void AttackState::OnUpdate() { UpdateAttack(); }

// The result lets a caller skip further attack work once another state has taken over.
bool AttackState::UpdateAttack() {
  if (host.CanChangeStateToChase()) {
    host.ChangeState(host.chaseState.get());
    return false;
  }
  if (IsPlayerLost()) {
    if (host.AI_Behaviour.SearchSettings == SearchSettings::Search)
      host.ChangeState(host.searchState.get());
    else
      host.ChangeState(host.HasWaypoints() ? host.patrolState.get() : host.idleState.get());
    return false;
  }
  AimAndFire();
  return true;
}

bool AttackState::IsPlayerLost() { return !host.IsPlayerNoticedByRaycast(); }

engine::Vector3 AttackState::GetShootPoint() {
  if (canLookAtPlayer) {
    const PlayerBehaviour* player = host.player.Get();
    const bool crouching = player && player->IsCrouching;
    lastShootPoint = host.PlayerPosition() + (crouching ? playerCrouchOffset : playerStandOffset);
  }
  return lastShootPoint;
}

void AttackState::AimAndFire() {
  const engine::Vector3 shootPoint = GetShootPoint();
  host.LookAtLerp(shootPoint, OpponentMotion::LookRate);
  host.spineIKLookAt = shootPoint;
  EnemyWeapon* weapon = host.WeaponSettings.Weapon.Get();
  if (!weapon || !weapon->Fire(shootPoint)) return;
  // With a ShootFrequency of 1 and a TimeBeforeShot of 0.25, the aim follows for 0.75 s and then
  // holds its last point.
  canLookAtPlayer = true;
  // The aim follows for the first part of the cool-down and freezes for the last TimeBeforeShot.
  host.DelayAction(weapon->ShootFrequency - host.WeaponSettings.TimeBeforeShot, [this] { canLookAtPlayer = false; });
}

}  // namespace Warden::EnemyStates
