#include "app/Application.h"

#include <cstdio>

#include "content/Registration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/platform/SdlDriver.h"
#include "engine/prefs/PreferencePath.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/AutoLoader.h"

namespace warden::app {

void Application::OpenPreferences() const {
  auto path = _options.prefs.empty() ? engine::PreferencePath::FromEnvironment()
                                     : std::filesystem::path(_options.prefs);
  // Open() reports an unusable location itself and falls back to memory.
  engine::PreferenceStore::SetCurrent(engine::PreferenceStore::Open(path));
}

void Application::SaveMissionChoice() const {
  int scene = _options.SceneIndex();
  if (scene < 1) return;
  auto& prefs = engine::PreferenceStore::Current();
  prefs.SetInt("CurTheme", scene - 1);
  if (_options.level) prefs.SetInt("CurLevel", *_options.level - 1);
}

int Application::Run() {
  if (_options.seed) engine::Random::Seed(*_options.seed);
  engine::Network::SetForcedOffline(_options.offline);
  OpenPreferences();
  SaveMissionChoice();

  engine::Engine engine;
  engine.GetService<engine::Input>().SetMouseActsAsFinger(_options.touch);
  content::SceneCatalog::RegisterAll(engine.Scenes());
  Corvid::AutoLoader::LoadAutoLoadableObjects(engine);
  int start = _options.SceneIndex() >= 0 ? _options.SceneIndex() : 0;
  if (!engine.Scenes().IsRegistered(start)) {
    std::fprintf(stderr, "warden: scene '%s' is not part of this build\n",
                 _options.scene.empty() ? "menu" : _options.scene.c_str());
    return 1;
  }
  engine.Scenes().LoadScene(start);

  if (_options.headless) {
    engine::HeadlessDriver driver;
    return driver.Run(engine, _options.frames);
  }
  engine::SdlDriverSettings settings;
  // Opening the audio device can print the sound library's own lines; with no display the
  // driver's one-line error should come alone.
  settings.OnWindowOpened = [&engine] { engine.GetService<engine::AudioSystem>().OpenDevice(); };
  settings.ScreenshotPath = _options.screenshot;
  // The screenshot is of the last frame asked for, or of the first when no count was given.
  settings.ScreenshotFrame = _options.frames > 0 ? _options.frames : 1;
  engine::SdlDriver driver(settings);
  return driver.Run(engine, _options.frames);
}

}  // namespace warden::app
