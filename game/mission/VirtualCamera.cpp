#include "game/mission/VirtualCamera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/player/MainCamera.h"

namespace Warden {

void VirtualCamera::LateUpdate() {
  if (!brain) brain = MainCamera::Find(GetEngine());
  engine::Camera* camera = brain.Get();
  if (!camera) return;
  engine::Transform* shot = transform();
  engine::Transform* moved = camera->transform();
  // Real time, so a shot still settles while the game is slowed or paused.
  const float f = blendSpeed <= 0 ? 1 : std::min(1.0f, blendSpeed * GetTime().UnscaledDeltaTime());
  moved->SetPosition(engine::Mathf::Lerp(moved->Position(), shot->Position(), f));
  moved->SetRotation(engine::Mathf::Slerp(moved->Rotation(), shot->Rotation(), f));
}

}  // namespace Warden
