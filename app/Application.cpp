#include "app/Application.h"

#include <cstdio>

#include "content/Registration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/platform/Display.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/platform/SdlDriver.h"
#include "engine/prefs/PreferencePath.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/UIScreen.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/core/AutoLoader.h"
#include "game/menu/AudioSettings.h"
#include "game/menu/GraphicsSettings.h"
#include "game/menu/WindowMemory.h"

namespace warden::app {

int Application::OpenPreferences() const {
  auto path = _options.prefs.empty() ? engine::PreferencePath::FromEnvironment()
                                     : std::filesystem::path(_options.prefs);
  // Open() reports an unusable location itself and falls back to memory; a file it refuses is
  // left as it is and the game does not start on it.
  using Refusal = engine::PreferenceStore::Refusal;
  Refusal refusal = Refusal::None;
  std::string message;
  auto store = engine::PreferenceStore::Open(path, &refusal, &message);
  if (refusal == Refusal::InUse) {
    std::fprintf(stderr, "warden: %s; close it first, or choose another file with --prefs\n", message.c_str());
    return 1;
  }
  if (refusal != Refusal::None) {
    std::fprintf(stderr, "warden: %s; choose another file with --prefs\n", message.c_str());
    return 2;
  }
  engine::PreferenceStore::SetCurrent(std::move(store));
  return 0;
}

void Application::SaveMissionChoice() const {
  if (!_options.IsMap()) return;
  const int scene = _options.SceneIndex();
  auto& prefs = engine::PreferenceStore::Current();
  prefs.SetInt("CurTheme", scene - 1);
  if (_options.level) prefs.SetInt("CurLevel", *_options.level - 1);
}

engine::Ref<Warden::AutoplayBot> Application::StartBot(engine::Engine& engine) const {
  engine::GameObject* holder = engine.CreateGameObject("Autoplay");
  engine.DontDestroyOnLoad(holder);
  auto* bot = holder->AddComponent<Warden::AutoplayBot>();
  bot->Map = _options.scene;
  // Without --level the mission is the stored one, which SaveMissionChoice left untouched.
  bot->Level = _options.level ? *_options.level : engine::PreferenceStore::Current().GetInt("CurLevel") + 1;
  bot->TimeLimit = Warden::AutoplayBot::TimeLimitOf(bot->Level);
  bot->Skill = _options.skill == "human" ? Warden::BotSkill::Human : Warden::BotSkill::Expert;
  bot->Seed = _options.seed.value_or(0);
  return bot;
}

int Application::Run() {
  if (_options.autoplay && !_options.IsMap()) {
    std::fprintf(stderr, "warden: --autoplay needs a map: --scene city, desert, dockyard or snow\n");
    return 2;
  }
  if (_options.seed) engine::Random::Seed(*_options.seed);
  engine::Network::SetForcedOffline(_options.offline);
  if (const int refused = OpenPreferences()) return refused;
  SaveMissionChoice();

  engine::Engine engine;
  // A phone may end an app in the background without another word: what is stored goes out first.
  engine.pauseChanged.Subscribe(nullptr, [](bool away) {
    if (away) engine::PreferenceStore::Current().Flush();
  });
  engine.GetService<engine::Input>().SetMouseActsAsFinger(_options.touch);
  if (const auto& a = _options.safeArea)
    engine.GetService<engine::UIScreen>().SetSafeInsets(
        {float((*a)[0]), float((*a)[1]), float((*a)[2]), float((*a)[3])});
  Warden::GraphicsSettings::Load().Apply(engine);
  Warden::AudioSettings::Load().Apply(engine);
  content::SceneCatalog::RegisterAll(engine.Scenes());
  Corvid::AutoLoader::LoadAutoLoadableObjects(engine);
  int start = _options.SceneIndex() >= 0 ? _options.SceneIndex() : 0;
  if (!engine.Scenes().IsRegistered(start)) {
    std::fprintf(stderr, "warden: scene '%s' is not part of this build\n",
                 _options.scene.empty() ? "menu" : _options.scene.c_str());
    return 1;
  }
  engine.Scenes().LoadScene(start);
  engine::Ref<Warden::AutoplayBot> bot;
  if (_options.autoplay) bot = StartBot(engine);
  if (OnStarted) OnStarted(engine);
  // With a bot the run's outcome is the mission's; a driver that stopped first means it was not won.
  auto outcome = [&bot](int status) {
    if (!bot) return status;
    bot->GiveUp();
    return bot->ExitStatus();
  };

  if (_options.headless) {
    engine::HeadlessDriver driver;
    return outcome(driver.Run(engine, _options.frames));
  }
  engine::SdlDriverSettings settings;
  // A screenshot is of the standard 1280×720 window, whatever the player's window is.
  const bool playersWindow = _options.screenshot.empty();
  if (playersWindow) settings.Window = Warden::WindowMemory::Load();
  settings.Window.Gles = _options.gles;
  // Opening the audio device can print the sound library's own lines; with no display the
  // driver's one-line error should come alone.
  settings.OnWindowOpened = [&engine] { engine.GetService<engine::AudioSystem>().OpenDevice(); };
  settings.ScreenshotPath = _options.screenshot;
  // The screenshot is of the last frame asked for, or of the first when no count was given.
  settings.ScreenshotFrame = _options.frames > 0 ? _options.frames : 1;
  engine::SdlDriver driver(settings);
  const int status = driver.Run(engine, _options.frames);
  if (playersWindow) Warden::WindowMemory::Save(engine.GetService<engine::Display>());
  return outcome(status);
}

}  // namespace warden::app
