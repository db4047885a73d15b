#include "game/autoplay/BotInput.h"

#include "engine/input/InputFeed.h"

namespace Warden {

void BotInput::Hold(engine::KeyCode key, bool down) {
  if (down == IsHeld(key)) return;
  if (down) {
    _held.insert(key);
    _feed.KeyDown(key);
  } else {
    _held.erase(key);
    _feed.KeyUp(key);
  }
}

void BotInput::Tap(engine::KeyCode key) {
  // A held key would only be released by a tap; let it go and press it afresh.
  Hold(key, false);
  _feed.KeyDown(key);
  _feed.KeyUp(key);
}

void BotInput::Fire(bool down) {
  if (down == _firing) return;
  _firing = down;
  _feed.MouseButton(0, down);
}

void BotInput::Look(const engine::Vector2& pixels) {
  if (pixels.x != 0 || pixels.y != 0) _feed.MouseMove(pixels);
}

void BotInput::PointAt(const engine::Vector2& screen) { _feed.MouseMoveTo(screen); }

void BotInput::ReleaseAll() {
  while (!_held.empty()) Hold(*_held.begin(), false);
  Fire(false);
}

}  // namespace Warden
