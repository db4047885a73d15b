/*
 * Takes a soldier's icon off the radar when that soldier is killed; EnemyKilled carries the
 * soldier, so each marker reacts to its own.
 */
#include "game/hud/EnemyRadarableObject.h"

#include "game/core/Events.h"
#include "game/opponents/EnemyBehaviour.h"

namespace Warden {

using Corvid::Events;

void EnemyRadarableObject::Awake() {
  enemy = GetComponent<EnemyBehaviour>();
  subscriptions.Add(Events::EnemyKilled, this, &EnemyRadarableObject::OnEnemyKilled);
}

void EnemyRadarableObject::OnDestroy() { subscriptions.Clear(); }

void EnemyRadarableObject::OnEnemyKilled(EnemyBehaviour* killed) {
  // Without the null test, a null `killed` would match an empty `enemy`.
  if (killed && killed == enemy.Get()) DestroyRadarableObject();
}

}  // namespace Warden
