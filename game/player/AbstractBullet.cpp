#include "game/player/AbstractBullet.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace Warden {

void AbstractBullet::Awake() {
  _startShootTime = GetTime().Elapsed();
  _startPosition = transform()->Position();
  _startDirection = transform()->Forward();
  GetEngine().Destroy(gameObject(), lifeTime);
}

void AbstractBullet::Update() {
  if (_hasHit) return;
  const float flown = speed * static_cast<float>(GetTime().Elapsed() - _startShootTime);
  const engine::Vector3 next = _startPosition + _startDirection * flown;
  // While paused the scaled clock stands still and so does the bullet: no segment to test.
  if (next == transform()->Position()) return;
  auto& world = gameObject()->GetScene()->GetService<engine::PhysicsWorld>();
  // The whole segment since last frame, so a fast bullet cannot skip a thin wall.
  if (auto hit = world.Linecast(transform()->Position(), next, hitLayers)) {
    _hasHit = true;
    if (decals) decals->Place(*hit);
    OnBulletCollision(*hit);
    GetEngine().Destroy(gameObject());
    return;
  }
  transform()->SetPosition(next);
}

}  // namespace Warden
