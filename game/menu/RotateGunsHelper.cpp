/*
 * Each frame passes the touch kept from the last call to SimpleRotator, which turns this object's
 * transform.
 */
#include "game/menu/RotateGunsHelper.h"

#include "engine/core/Engine.h"
#include "game/menu/SimpleRotator.h"

namespace Warden {

void RotateGunsHelper::Update() {
  SimpleRotator::TurnByFirstTouch(*transform(), GetEngine().GetService<engine::Input>(), rotatespeed, touch);
}

}  // namespace Warden
