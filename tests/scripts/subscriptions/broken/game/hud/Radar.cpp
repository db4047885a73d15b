/*
 * OnEnable subscribes Hide to GamePaused; OnDisable removes it with a handler built from the same
 * object and method.
 */
#include "game/hud/Radar.h"

namespace Warden {

void Radar::OnEnable() { Events::GamePaused += Handler(this, &Radar::Hide); }

void Radar::OnDisable() {
  Events::GamePaused -= Handler(this, &Radar::Hide);
  pointerEvent += Corvid::Handler<int>(this, &Radar::Ping);
}

}  // namespace Warden
