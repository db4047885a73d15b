/*
 * Moves the camera container and the field of view to the current weapon's scope on entry. The two
 * tweens share one sequence id, so leaving the state stops both with a single call. The rest
 * position is the scope's as well, so the wall step of the base state eases towards the same place
 * as the tween.
 */
#include "game/player/CameraPlayerAimingState.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Easing.h"
#include "game/player/CameraPlayerState.h"
#include "game/player/PlayerWeapon.h"
#include "game/player/TPSCamera.h"

namespace Warden {

void CameraPlayerAimingState::OnEnter() {
  CameraOnFootState::OnEnter();
  const PlayerWeapon* weapon = tpsCamera.CurrentWeapon();
  // Without a weapon no move starts, but the base entry above has already taken the pivot's
  // rotation as the pitch target.
  if (!weapon) return;
  const WeaponScopeSettings& scope = weapon->ScopeSettings;
  if (scope.CameraPosition)
    tpsCamera
        .Sequence(tpsCamera
                      .TweenLocalPosition(*tpsCamera.cameraContainer, scope.CameraPosition->LocalPosition(),
                                          StartMovementTime)
                      .SetEase(engine::Ease::OutSine))
        .SetId(StartMovementSequence);
  if (tpsCamera.GetCamera())
    tpsCamera.Sequence(tpsCamera.TweenFieldOfView(scope.FieldOfView, StartMovementTime).SetEase(engine::Ease::OutSine))
        .SetId(StartMovementSequence);
}

// A tween still running would pull against the next state's own easing.
void CameraPlayerAimingState::OnExit() { tpsCamera.KillSequence(StartMovementSequence); }

engine::Vector3 CameraPlayerAimingState::RestContainerLocalPos() const {
  const PlayerWeapon* weapon = tpsCamera.CurrentWeapon();
  if (weapon && weapon->ScopeSettings.CameraPosition) return weapon->ScopeSettings.CameraPosition->LocalPosition();
  return _standing.cachedContainerLocalPos;
}

}  // namespace Warden
