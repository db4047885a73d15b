/*
 * Turns a bullet or zombie hit into a short-lived marker pointing to where the damage came from.
 * Both handlers pass a world position to CreateHitMarkerObject, which finds the bearing in the
 * player's own space, builds a marker under this element and schedules its destruction. Each hit
 * gets its own marker, so several may be on screen together.
 */
#include "game/hud/PlayerHitMarker.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/core/Events.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/player/EnemyBullet.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using Corvid::Events;

namespace {
Corvid::Event<>* const kShow[] = {&Events::SceneLoaded, &Events::GameResumed};
Corvid::Event<>* const kHide[] = {&Events::GamePaused, &Events::PlayerDied};
}  // namespace

MissionPanel::EventList PlayerHitMarker::ShowEvents() const { return kShow; }
MissionPanel::EventList PlayerHitMarker::HideEvents() const { return kHide; }

void PlayerHitMarker::Start() { player = PlayerBehaviour::instance; }

void PlayerHitMarker::Subscribe() {
  MissionPanel::Subscribe();
  subscriptions.Add(Events::PlayerBulletHit, this, &PlayerHitMarker::OnPlayerBulletHit);
  subscriptions.Add(Events::PlayerZombieHit, this, &PlayerHitMarker::OnPlayerZombieHit);
}

void PlayerHitMarker::OnPlayerBulletHit(EnemyBullet* bullet) {
  if (bullet && bullet->MasterOfBullet) CreateHitMarkerObject(bullet->MasterOfBullet->Position());
}

void PlayerHitMarker::OnPlayerZombieHit(ZombieBehaviour* zombie) {
  if (zombie) CreateHitMarkerObject(zombie->transform()->Position());
}

engine::GameObject* PlayerHitMarker::CreateHitMarkerObject(const engine::Vector3& source) {
  if (!player) player = PlayerBehaviour::instance;
  if (!player || !markerTemplate) return nullptr;
  const engine::Vector3 p = player->transform()->InverseTransformPoint(source);
  // x is the first argument, so the angle is 0 straight ahead and grows to the right; the local
  // height is ignored. A source at local (5, 0, 0) gives a quarter turn.
  const float a = std::atan2(p.x, p.z);
  engine::GameObject* marker = markerTemplate(*transform());
  if (!marker) return nullptr;
  // Converts to degrees and flips the sign, since a positive turn about z runs anticlockwise: the
  // source on the right gives -90, and the marker points right.
  marker->transform()->SetLocalEulerAngles({0, 0, a * -57.29578f});
  GetEngine().Destroy(marker, MarkerLifetime);
  return marker;
}

}  // namespace Warden
