/*
 * Moves its object by movementVector per second, whatever the frame rate.
 */
#include "game/mission/Movement.h"

#include "engine/core/Time.h"

namespace Warden {

void Movement::Update() { transform()->SetPosition(transform()->Position() + movementVector * GetTime().DeltaTime()); }

}  // namespace Warden
