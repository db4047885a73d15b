#pragma once
// Creates the application manager at start-up.
#include "game/core/IAutoLoadable.h"

namespace engine {
class Engine;
}

namespace Corvid {

class ApplicationManager;

class ApplicationManagerLoader : IAutoLoadable {
 public:
  ApplicationManagerLoader() = delete;

  /// A new object named "ApplicationManager" carrying an ApplicationManager; returns it.
  static ApplicationManager* Initialize(engine::Engine& engine);
};

}  // namespace Corvid
