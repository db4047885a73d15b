#include "game/hud/MinimapCamera.h"

#include "engine/core/Engine.h"
#include "game/player/Tags.h"

namespace Warden {

void MinimapCamera::Start() {
  if (engine::GameObject* p = GetEngine().FindWithTag(Tags::Player)) playerPos = p->transform();
}

void MinimapCamera::LateUpdate() {
  // The mission may create its player after this camera started.
  if (!playerPos) Start();
  engine::Transform* p = playerPos.Get();
  if (!p) return;
  const engine::Vector3 at = p->Position();
  transform()->SetPosition({at.x, transform()->Position().y, at.z});
  transform()->SetEulerAngles({90, p->EulerAngles().y, 0});
}

}  // namespace Warden
