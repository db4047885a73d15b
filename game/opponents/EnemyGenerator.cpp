#include "game/opponents/EnemyGenerator.h"

#include "engine/core/Engine.h"
#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;
using Corvid::Handler;

void EnemyGenerator::Start() {
  SpawnEnemies();
  Events::EnemyKilled += Handler(this, &EnemyGenerator::OnEnemyKilled);
  _subscribed = true;
}

void EnemyGenerator::OnDestroy() {
  if (_subscribed) Events::EnemyKilled -= Handler(this, &EnemyGenerator::OnEnemyKilled);
  _subscribed = false;
}

bool EnemyGenerator::HasWavesToRelease() const {
  return _currentWaveIndex + 1 < static_cast<int>(generationWaves.size()) && _aliveEnemies > 0;
}

void EnemyGenerator::SpawnEnemies() {
  if (_currentWaveIndex >= static_cast<int>(generationWaves.size())) return;
  const GenerationWave& wave = generationWaves[_currentWaveIndex];
  if (!wave.enemyTemplate) return;
  for (const engine::Ref<engine::Transform>& ref : wave.spawnPoints) {
    const engine::Transform* point = ref.Get();
    if (!point) continue;
    GetEngine().Instantiate(*wave.enemyTemplate, point->Position(), point->Rotation());
    _aliveEnemies += 1;
  }
}

void EnemyGenerator::OnEnemyKilled(EnemyBehaviour*) {
  _aliveEnemies -= 1;
  if (_aliveEnemies != 0) return;
  _currentWaveIndex += 1;
  SpawnEnemies();
}

}  // namespace Warden
