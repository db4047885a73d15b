#include "game/hud/ZombieRadarableObject.h"

#include "game/core/Events.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden {

using Corvid::Events;
using Corvid::Handler;

void ZombieRadarableObject::Awake() {
  zombie = GetComponent<ZombieBehaviour>();
  Events::ZobmieKilled += Handler(this, &ZombieRadarableObject::OnEnemyKilled);
}

void ZombieRadarableObject::OnDestroy() {
  Events::ZobmieKilled -= Handler(this, &ZombieRadarableObject::OnEnemyKilled);
}

void ZombieRadarableObject::OnEnemyKilled(ZombieBehaviour* killed) {
  if (killed && killed == zombie.Get()) DestroyRadarableObject();
}

}  // namespace Warden
