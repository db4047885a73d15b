#include "game/hud/EnemyRadarableObject.h"

#include "game/core/Events.h"
#include "game/opponents/EnemyBehaviour.h"

namespace Warden {

using Corvid::Events;
using Corvid::Handler;

void EnemyRadarableObject::Awake() {
  enemy = GetComponent<EnemyBehaviour>();
  Events::EnemyKilled += Handler(this, &EnemyRadarableObject::OnEnemyKilled);
}

void EnemyRadarableObject::OnDestroy() { Events::EnemyKilled -= Handler(this, &EnemyRadarableObject::OnEnemyKilled); }

void EnemyRadarableObject::OnEnemyKilled(EnemyBehaviour* killed) {
  if (killed && killed == enemy.Get()) DestroyRadarableObject();
}

}  // namespace Warden
