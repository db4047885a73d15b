/*
 * Passes a hit on the player to him and plays a sound for a near miss. LateUpdate() tests the
 * whole stretch flown since the previous frame, not just the current position, so a fast bullet
 * cannot skip past the player between frames. Once OnBulletCollision() has recorded a hit, the
 * passing sound stays off.
 */
#include "game/player/EnemyBullet.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/mission/SoundManager.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {
namespace {

// Height of the player's chest above his feet, where a passing bullet is heard.
constexpr float ChestHeight = 1.2f;

float DistanceToSegment(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
  const engine::Vector3 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  // Clamping keeps the nearest point between the ends; a zero-length segment would divide by zero,
  // so it counts as point a.
  const float t = length2 > 0 ? std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f) : 0;
  return glm::length(p - (a + ab * t));
}

}  // namespace

void EnemyBullet::Awake() {
  AbstractBullet::Awake();
  _last = transform()->Position();
}

void EnemyBullet::OnBulletCollision(const engine::RaycastHit& hit) {
  if (auto* player = hit.Collider->GetComponent<PlayerBehaviour>()) {
    _struckPlayer = true;
    player->OnBulletHit(this);
  }
}

void EnemyBullet::LateUpdate() {
  const engine::Vector3 now = transform()->Position();
  const PlayerBehaviour* player = PlayerBehaviour::instance.Get();
  if (!_heard && !_struckPlayer && player && now != _last) {
    const engine::Vector3 chest = player->transform()->Position() + engine::Vector3(0, ChestHeight, 0);
    if (DistanceToSegment(chest, _last, now) < NearMissDistance) {
      _heard = true;
      SoundManager::PlayClip(SoundManager::ClipName::BulletPassSound);
    }
  }
  _last = now;
}

}  // namespace Warden
