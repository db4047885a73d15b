#include "game/hud/EnemyHeadshot.h"

#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;
using Corvid::Handler;

void EnemyHeadshot::Subscribe() {
  HudNotice::Subscribe();
  Events::EnemyHeadshot += Handler(this, &EnemyHeadshot::OnHeadshot);
  Events::ZombieHeadshot += Handler(this, &EnemyHeadshot::OnHeadshot);
}

void EnemyHeadshot::Unsubscribe() {
  HudNotice::Unsubscribe();
  Events::EnemyHeadshot -= Handler(this, &EnemyHeadshot::OnHeadshot);
  Events::ZombieHeadshot -= Handler(this, &EnemyHeadshot::OnHeadshot);
}

void EnemyHeadshot::OnHeadshot() {
  Announce(SoundManager::ClipName::HeadshotSound, SoundManager::ClipName::HeadShotSoundEffect);
}

}  // namespace Warden
