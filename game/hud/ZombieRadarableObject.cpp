/*
 * Removes a zombie's radar icon when that zombie dies. The kill event is shared by the whole game,
 * so each marker compares the killed zombie with its own.
 */
#include "game/hud/ZombieRadarableObject.h"

#include "game/core/Events.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden {

using Corvid::Events;

void ZombieRadarableObject::Awake() {
  zombie = GetComponent<ZombieBehaviour>();
  subscriptions.Add(Events::ZobmieKilled, this, &ZombieRadarableObject::OnEnemyKilled);
}

void ZombieRadarableObject::OnDestroy() { subscriptions.Clear(); }

void ZombieRadarableObject::OnEnemyKilled(ZombieBehaviour* killed) {
  // Without the null test, a null event argument would match a marker that found no zombie.
  if (killed && killed == zombie.Get()) DestroyRadarableObject();
}

}  // namespace Warden
