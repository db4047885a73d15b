#include "game/hud/EnemyKilledVFX.h"

#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;
using Corvid::Handler;

void EnemyKilledVFX::Subscribe() {
  HudNotice::Subscribe();
  Events::EnemyKilledVFX += Handler(this, &EnemyKilledVFX::OnKilled);
  Events::EnemyHeadshot += Handler(this, &EnemyKilledVFX::HideKilled);
}

void EnemyKilledVFX::Unsubscribe() {
  HudNotice::Unsubscribe();
  Events::EnemyKilledVFX -= Handler(this, &EnemyKilledVFX::OnKilled);
  Events::EnemyHeadshot -= Handler(this, &EnemyKilledVFX::HideKilled);
}

void EnemyKilledVFX::OnKilled() {
  Announce(SoundManager::ClipName::EnemyKilledSound, SoundManager::ClipName::EnemyKilledSoundEffect);
}

void EnemyKilledVFX::HideKilled() { HideInfo(); }

}  // namespace Warden
