#pragma once
// A level's share of how hard its soldiers fight: on the level's root, it scales the fire interval
// and the aim freeze of every soldier that starts while the level is active (placed ones and
// waves alike), so one soldier kind can be gentle on a first level and sharp on a last one.
#include "engine/core/Behaviour.h"
#include "game/core/Subscriptions.h"

namespace Warden {

class EnemyBehaviour;

class EnemyFireTuning : public engine::Behaviour {
 public:
  /// Factor on each soldier's seconds between shots (above 0).
  float intervalScale = 1;
  /// Factor on each soldier's aim freeze before a shot (at or above 0); the freeze never
  /// exceeds the interval.
  float aimFreezeScale = 1;

  void OnEnable() override;
  void OnDisable() override;
  /// Applies the factors to a soldier that has just started.
  void OnEnemyCreated(EnemyBehaviour* enemy);

 private:
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
