#pragma once
// The bot's hands on the devices: keys, the left mouse button and mouse motion, reported through
// the engine's input feed exactly as the window driver reports a person's.
#include <set>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {
class InputFeed;
}

namespace Warden {

class BotInput {
 public:
  explicit BotInput(engine::InputFeed& feed) : _feed(feed) {}

  /// Holds `key` down or lets it go; only changes reach the feed.
  void Hold(engine::KeyCode key, bool down);
  /// Presses and releases `key` before the next frame (reads as pressed in that one frame).
  void Tap(engine::KeyCode key);
  /// Holds the left mouse button (fire, or a click on a panel) or lets it go.
  void Fire(bool down);
  /// Moves the mouse by `pixels` (x right, y up).
  void Look(const engine::Vector2& pixels);
  /// Puts the free pointer at `screen` (pixels, y up from the bottom-left).
  void PointAt(const engine::Vector2& screen);
  /// Lets go of every key and button the bot holds.
  void ReleaseAll();
  /// Whether `key` is held by the bot.
  bool IsHeld(engine::KeyCode key) const { return _held.count(key) > 0; }

 private:
  engine::InputFeed& _feed;
  std::set<engine::KeyCode> _held;
  bool _firing = false;
};

}  // namespace Warden
