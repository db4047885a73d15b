#pragma once
// The radar marker of a zombie: its icon goes when that zombie is killed.
#include "engine/core/Object.h"
#include "game/core/Subscriptions.h"
#include "game/hud/RadarableObject.h"

namespace Warden {

class ZombieBehaviour;

class ZombieRadarableObject : public RadarableObject {
 public:
  /// The zombie on the same object.
  engine::Ref<ZombieBehaviour> zombie;

  /// Takes `zombie` and subscribes to ZobmieKilled.
  void Awake() override;
  /// Unsubscribes.
  void OnDestroy() override;
  /// Removes the icon when `killed` is its own zombie.
  void OnEnemyKilled(ZombieBehaviour* killed);

 private:
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
