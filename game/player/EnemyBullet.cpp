#include "game/player/EnemyBullet.h"

#include "engine/physics/Collider.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

void EnemyBullet::OnBulletCollision(const engine::RaycastHit& hit) {
  if (auto* player = hit.Collider->GetComponent<PlayerBehaviour>()) player->OnBulletHit(this);
}

}  // namespace Warden
