/*
 * Plays one announcement, with the same two clips, for both enemy and zombie headshot events.
 */
#include "game/hud/EnemyHeadshot.h"

#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;

void EnemyHeadshot::Subscribe() {
  // Keeps whatever the base class subscribes.
  HudNotice::Subscribe();
  subscriptions.Add(Events::EnemyHeadshot, this, &EnemyHeadshot::OnHeadshot);
  subscriptions.Add(Events::ZombieHeadshot, this, &EnemyHeadshot::OnHeadshot);
}

void EnemyHeadshot::OnHeadshot() {
  Announce(SoundManager::ClipName::HeadshotSound, SoundManager::ClipName::HeadShotSoundEffect);
}

}  // namespace Warden
