/*
 * Answers a bullet's collision by pushing the struck body along the flight, then passes the bullet
 * to a BulletHitReceiver on the collider itself.
 */
#include "game/player/PlayerBullet.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/BulletHitReceiver.h"

namespace Warden {

void PlayerBullet::OnBulletCollision(const engine::RaycastHit& hit) {
  // Colliders without a rigidbody skip the push but can still take the hit.
  if (hit.Rigidbody) hit.Rigidbody->AddForceAtPosition(transform()->Forward() * HitForce, hit.Point);
  if (auto* receiver = hit.Collider->GetComponent<BulletHitReceiver>()) receiver->OnBulletHit(this);
}

}  // namespace Warden
