/*
 * Keeps a running count of soldiers and takes its arrival at zero as the signal for the next wave.
 * Start releases the first wave; after that each EnemyKilled lowers the count until OnEnemyKilled
 * advances the index and spawns again. EnemyHealthBar asks HasWavesToRelease before it declares
 * victory.
 */
#include "game/opponents/EnemyGenerator.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;

void EnemyGenerator::Start() {
  SpawnEnemies();
  subscriptions.Add(Events::EnemyKilled, this, &EnemyGenerator::OnEnemyKilled);
}

void EnemyGenerator::OnDestroy() { subscriptions.Clear(); }

bool EnemyGenerator::HasWavesToRelease() const {
  const int next = _currentWaveIndex + 1;
  return _aliveEnemies > 0 && next < static_cast<int>(generationWaves.size()) &&
         SoldierCount(generationWaves[next]) > 0;
}

int EnemyGenerator::SoldierCount(const GenerationWave& wave) {
  if (!wave.enemyTemplate) return 0;
  int count = 0;
  for (const engine::Ref<engine::Transform>& point : wave.spawnPoints) count += point ? 1 : 0;
  return count;
}

void EnemyGenerator::SpawnEnemies() {
  // Past the last wave, or with no waves at all, nothing is created.
  if (_currentWaveIndex >= static_cast<int>(generationWaves.size())) return;
  const GenerationWave& wave = generationWaves[_currentWaveIndex];
  if (!wave.enemyTemplate) {
    engine::Log::Error("EnemyGenerator", "Wave " + std::to_string(_currentWaveIndex) + " of '" + gameObject()->Name +
                                             "' has no enemyTemplate; it creates nobody");
    return;
  }
  for (const engine::Ref<engine::Transform>& ref : wave.spawnPoints) {
    const engine::Transform* point = ref.Get();
    if (!point) continue;
    GetEngine().Instantiate(*wave.enemyTemplate, point->Position(), point->Rotation());
    _aliveEnemies += 1;
  }
}

void EnemyGenerator::OnEnemyKilled(EnemyBehaviour*) {
  _aliveEnemies -= 1;
  // Three soldiers bring the count from 3 to 0, which releases the next wave; a count below zero
  // releases nothing.
  if (_aliveEnemies != 0) return;
  _currentWaveIndex += 1;
  SpawnEnemies();
}

}  // namespace Warden
