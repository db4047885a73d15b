/*
 * Mirrors a soldier's hit points on its bar and turns the last death of a level into a victory.
 * Awake subscribes to the soldier's hp and death signals, and Update keeps the bar facing the
 * player. OnDied books the kill, then asks IsAnyEnemyLeft; when nobody remains it starts
 * SlowMoDely, which in turn starts ShowCompletePanel.
 */
#include "game/opponents/EnemyHealthBar.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/Events.h"
#include "game/mission/GameManager.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyGenerator.h"
#include "game/opponents/OpponentHealthBar.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/Tags.h"

namespace Warden {

using Corvid::Events;

void EnemyHealthBar::Awake() {
  if (PlayerBehaviour* p = PlayerBehaviour::GetInstance()) player = p->gameObject();
  enemy = GetComponent<EnemyBehaviour>();
  if (!enemy) return;
  enemy->onHpChanged.Subscribe(this, [this] { UpdateHP(); });
  enemy->onDied.Subscribe(this, [this] { OnDied(); });
  UpdateHP();
}

void EnemyHealthBar::Update() {
  if (!player)
    if (PlayerBehaviour* p = PlayerBehaviour::GetInstance()) player = p->gameObject();
  OpponentHealthBar::FacePlayer(holder.Get(), player.Get());
}

void EnemyHealthBar::UpdateHP() {
  if (enemy) OpponentHealthBar::ShowHP(fillImage.Get(), enemy->hp);
}

void EnemyHealthBar::OnDied() {
  if (engine::GameObject* bar = holder.Get()) bar->SetActive(false);
  // Must come before IsAnyEnemyLeft, whose tag search could otherwise find this very soldier and
  // hold back the victory.
  gameObject()->SetTag(Tags::Untagged);
  engine::Log::Info("EnemyHealthBar", "Enemy killed");
  Events::EnemyKilledVFX.Call();
  GameManager::enemyKillCount += 1;
  if (IsAnyEnemyLeft()) return;
  SoundManager::PlayClip(SoundManager::ClipName::EnemyKilledSound);
  StartRoutine(SlowMoDely(0.2f));
}

bool EnemyHealthBar::IsAnyEnemyLeft() const {
  engine::Engine& engine = GetEngine();
  if (engine.FindWithTag(Tags::Enemy)) return true;
  // A level with waves is won by the last soldier of its last wave.
  for (const EnemyGenerator* generator : engine.FindObjectsOfType<EnemyGenerator>())
    if (generator->HasWavesToRelease()) return true;
  return false;
}

engine::Routine EnemyHealthBar::SlowMoDely(float delay) {
  engine::Time& time = GetTime();
  time.SetTimeScale(0.7f);
  // At scale 0.7 a delay of 0.2 game seconds lasts about 0.29 real ones; the 0.5 below, at scale
  // 0.3, lasts about 1.67.
  co_await engine::Seconds{delay};
  time.SetTimeScale(0.3f);
  Events::ReloadRequested.Call();
  co_await engine::Seconds{0.5f};
  // Restored first, so the 3 seconds before the panel pass at normal speed.
  time.SetTimeScale(1);
  Events::GameVictory.Call();
  StartRoutine(ShowCompletePanel(3));
}

engine::Routine EnemyHealthBar::ShowCompletePanel(float delay) {
  co_await engine::Seconds{delay};
  Events::GameCompleteRequested.Call();
}

}  // namespace Warden
