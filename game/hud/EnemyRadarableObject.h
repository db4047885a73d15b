#pragma once
// The radar marker of an enemy soldier: its icon goes when that enemy soldier is killed.
#include "engine/core/Object.h"
#include "game/core/Subscriptions.h"
#include "game/hud/RadarableObject.h"

namespace Warden {

class EnemyBehaviour;

class EnemyRadarableObject : public RadarableObject {
 public:
  /// The enemy soldier on the same object.
  engine::Ref<EnemyBehaviour> enemy;

  /// Takes `enemy` and subscribes to EnemyKilled.
  void Awake() override;
  /// Unsubscribes.
  void OnDestroy() override;
  /// Removes the icon when `killed` is its own enemy soldier.
  void OnEnemyKilled(EnemyBehaviour* killed);

 private:
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
