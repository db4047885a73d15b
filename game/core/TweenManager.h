#pragma once
// Configures the engine's tween system once at start-up and pauses / plays every tween while
// the application is in the background.
namespace engine {
class Engine;
}

namespace Corvid {

class TweenManager {
 public:
  /// One-time set-up: capacity 500 tweens and 100 sequences, default ease linear, only errors logged.
  static void Initialize(engine::Engine& engine);
  /// Pauses every tween and sequence.
  static void OnApplicationPaused(engine::Engine& engine);
  /// Plays every tween and sequence.
  static void OnApplicationResumed(engine::Engine& engine);
};

}  // namespace Corvid
