#pragma once
// One run of warden: the saved progress store, the engine with its content, the start scene and
// the windowed or headless driver.
#include <functional>

#include "app/AppOptions.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
}
namespace Warden {
class AutoplayBot;
}

namespace warden::app {

class Application {
 public:
  explicit Application(AppOptions options) : _options(std::move(options)) {}
  /// Runs until the player quits or the frame count is reached; returns the exit status.
  int Run();

  /// Called once the engine holds its content and start scene, before the first frame; what it
  /// attaches runs with the game (a test's scripted player is put on here).
  std::function<void(engine::Engine&)> OnStarted;

 private:
  /// Installs the preference store; an exit status when the file is refused, else 0.
  int OpenPreferences() const;
  /// `--scene MAP --level N` starts that mission as the menu would: theme and level are saved first.
  void SaveMissionChoice() const;

  /// The bot of --autoplay, on an object that outlives scene loads.
  engine::Ref<Warden::AutoplayBot> StartBot(engine::Engine& engine) const;

  AppOptions _options;
};

}  // namespace warden::app
