#pragma once
// The start-up entry of the framework: runs the one-time initialisation of every auto-loaded
// singleton, in a fixed order, before the first scene loads.
namespace engine {
class Engine;
}

namespace Corvid {

class AutoLoader {
 public:
  AutoLoader() = delete;

  /// ScriptableManager, PoolsManager, ApplicationManagerLoader, then TweenManager, each once
  /// per process; later calls do nothing.
  static void LoadAutoLoadableObjects(engine::Engine& engine);
  /// Forgets that the singletons ran, so a test with a new engine can load them again (test-only).
  static void ResetForTests() { _loaded = false; }

 private:
  static inline bool _loaded = false;
};

}  // namespace Corvid
