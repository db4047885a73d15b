#include "game/player/HeadBob.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/input/InputController.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using engine::Mathf;

// Start, not Awake: the player may be built after the object this bob sits on.
void HeadBob::Start() {
  _playerBehaviour = PlayerBehaviour::GetInstance();
  _startLocalPosition = transform()->LocalPosition();
}

void HeadBob::Update() {
  const float dt = GetTime().DeltaTime();
  if (!_playerBehaviour || !_playerBehaviour->IsAiming || dt == 0) return;
  const engine::Vector3 current = transform()->LocalPosition();
  const float h = InputController::HorizontalMovement(), v = InputController::VerticalMovement();
  float height = _startLocalPosition.y;
  if (h == 0 && v == 0) {
    _timer = 0;
  } else {
    const float wave = std::sin(_timer);
    _timer += _bobbingSpeed * dt;
    if (_timer > 2 * Mathf::PI) _timer -= 2 * Mathf::PI;
    // Scaled by the frame time on purpose: the offset stays within 0.1 × the frame time.
    if (wave != 0) height += wave * _bobbingAmount * dt * Mathf::Clamp(std::abs(h) + std::abs(v), 0.0f, 1.0f);
  }
  transform()->SetLocalPosition(engine::Vector3(current.x, height, current.z));
}

}  // namespace Warden
