#pragma once
// Releases soldiers in waves: the first when the mission starts, each next one the moment the
// soldiers counted alive reach zero. Every soldier death in the scene counts.
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/core/Subscriptions.h"
#include "game/opponents/GenerationWave.h"

namespace Warden {

class EnemyBehaviour;

class EnemyGenerator : public engine::Behaviour {
 public:
  /// The waves, in order.
  std::vector<GenerationWave> generationWaves;

  /// Whether a later wave is still due: the next wave would create soldiers and the count can
  /// still reach zero (a count at or below zero never triggers another wave).
  bool HasWavesToRelease() const;
  int CurrentWaveIndex() const { return _currentWaveIndex; }
  int AliveEnemies() const { return _aliveEnemies; }

  void Start() override;
  void OnDestroy() override;

 private:
  void SpawnEnemies();
  /// Soldiers a wave creates (spawn points that exist, none without a template).
  static int SoldierCount(const GenerationWave& wave);
  void OnEnemyKilled(EnemyBehaviour* enemy);

  int _currentWaveIndex = 0;
  int _aliveEnemies = 0;
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
