/*
 * Announces a kill with two sounds and a timed notice, and lets a headshot event take that notice
 * down before its scheduled hide runs.
 */
#include "game/hud/EnemyKilledVFX.h"

#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;

void EnemyKilledVFX::Subscribe() {
  HudNotice::Subscribe();
  subscriptions.Add(Events::EnemyKilledVFX, this, &EnemyKilledVFX::OnKilled);
  subscriptions.Add(Events::EnemyHeadshot, this, &EnemyKilledVFX::HideKilled);
}

void EnemyKilledVFX::OnKilled() {
  Announce(SoundManager::ClipName::EnemyKilledSound, SoundManager::ClipName::EnemyKilledSoundEffect);
}

void EnemyKilledVFX::HideKilled() { HideInfo(); }

}  // namespace Warden
