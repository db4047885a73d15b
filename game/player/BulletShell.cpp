#include "game/player/BulletShell.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace Warden {

void BulletShell::Throw(const engine::Vector3& position, const engine::Quaternion& rotation,
                        const engine::Vector3& velocity) {
  // Placed while parked, so the body joins the world where it appears instead of being dragged there.
  gameObject()->SetActive(false);
  transform()->SetPosition(position);
  transform()->SetRotation(rotation);
  gameObject()->SetActive(true);
  _age = 0;
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->SetVelocity(velocity);
    body->SetAngularVelocity(engine::Vector3(0));
  }
}

void BulletShell::Update() {
  _age += GetTime().DeltaTime();
  if (_age >= LifeTime) gameObject()->SetActive(false);
}

}  // namespace Warden
