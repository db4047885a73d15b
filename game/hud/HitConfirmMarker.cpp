/*
 * Flashes a marker when an opponent's health callback fires. Opponents reach Watch by two routes,
 * the scan in Start and the created events, and a list of references keeps one from being hooked
 * twice. OnHit colours and shows the marker and sets a deadline, which Update polls in unscaled
 * time.
 */
#include "game/hud/HitConfirmMarker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/core/Events.h"
#include "game/core/Handler.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden {

using Corvid::Events;
using Corvid::Handler;

namespace {
Corvid::Event<>* const kShow[] = {&Events::SceneLoaded, &Events::GameResumed};
Corvid::Event<>* const kHide[] = {&Events::GamePaused, &Events::PlayerDied};
}  // namespace

MissionPanel::EventList HitConfirmMarker::ShowEvents() const { return kShow; }
MissionPanel::EventList HitConfirmMarker::HideEvents() const { return kHide; }

void HitConfirmMarker::Subscribe() {
  MissionPanel::Subscribe();
  subscriptions.Add(Events::EnemyCreated, this, &HitConfirmMarker::OnEnemyCreated);
  subscriptions.Add(Events::ZombieCreated, this, &HitConfirmMarker::OnZombieCreated);
}

void HitConfirmMarker::Start() {
  if (engine::Image* image = marker.Get()) image->gameObject()->SetActive(false);
  for (EnemyBehaviour* enemy : GetEngine().FindObjectsOfType<EnemyBehaviour>()) Watch(enemy);
  for (ZombieBehaviour* zombie : GetEngine().FindObjectsOfType<ZombieBehaviour>()) Watch(zombie);
}

void HitConfirmMarker::OnEnemyCreated(EnemyBehaviour* enemy) { Watch(enemy); }
void HitConfirmMarker::OnZombieCreated(ZombieBehaviour* zombie) { Watch(zombie); }

// Every hit on an opponent is a player's bullet: its hit callback is the marker's cue.
template <class Opponent>
void HitConfirmMarker::Watch(Opponent* opponent) {
  if (!opponent) return;
  // Drops the entries of destroyed opponents first, so the list does not keep growing as new ones
  // spawn.
  std::erase_if(_watched, [](const engine::Ref<engine::Object>& o) { return !o; });
  // The scan and the created event may both deliver the same opponent; a second subscription would
  // run OnHit twice for one change.
  if (std::any_of(_watched.begin(), _watched.end(), [&](const auto& o) { return o.Get() == opponent; })) return;
  _watched.emplace_back(opponent);
  // The callback keeps a reference instead of the raw pointer: once the opponent is gone it reads
  // null and the hit counts as not fatal.
  engine::Ref<Opponent> ref = opponent;
  opponent->onHpChanged.Subscribe(this, [this, ref] { OnHit(ref && ref->hp <= 0); });
}

void HitConfirmMarker::OnHit(bool killed) {
  engine::Image* image = marker.Get();
  if (!image) return;
  for (engine::Image* part : image->gameObject()->GetComponentsInChildren<engine::Image>(true))
    part->SetColor(killed ? killColor : hitColor);
  image->gameObject()->SetActive(true);
  // Each hit moves the deadline: hits at 10.0 and 10.1 s keep the marker on until 10.25 s.
  _hideAt = GetTime().UnscaledElapsed() + ShowSeconds;
}

void HitConfirmMarker::Update() {
  if (IsShowing() && GetTime().UnscaledElapsed() >= _hideAt) marker->gameObject()->SetActive(false);
}

bool HitConfirmMarker::IsShowing() const {
  const engine::Image* image = marker.Get();
  return image && image->gameObject()->ActiveSelf();
}

}  // namespace Warden
