#pragma once
// Configures the engine's tween system once at start-up and pauses / plays every tween while
// the application is in the background.
#include <memory>

#include "game/core/Subscriptions.h"

namespace engine {
class Engine;
class TweenSystem;
}  // namespace engine

namespace Corvid {

class TweenManager {
 public:
  /// One-time set-up for `engine`: subscribes the two handlers to ApplicationResumed and
  /// ApplicationPaused, then sizes the library for 500 tweens and 100 sequences, default ease
  /// linear, only errors logged. Calling it again (a new engine) re-points the handlers.
  static void Initialize(engine::Engine& engine);
  /// Pauses every tween and sequence; nothing once the engine is gone.
  static void OnApplicationPaused();
  /// Plays every tween and sequence; nothing once the engine is gone.
  static void OnApplicationResumed();
  /// Removes the two handlers, for a test whose game ends before its process does.
  static void Release();

 private:
  static engine::TweenSystem* Tweens();
  static Subscriptions& Handlers();

  // A weak hold on the library: it belongs to the engine, which may end before the process.
  static inline engine::TweenSystem* _tweens = nullptr;
  static inline std::weak_ptr<const char> _tweensLife;
};

}  // namespace Corvid
