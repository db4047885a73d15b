// The game as a phone runs it, in its real window: the touch controls played with SDL finger
// events (two and three fingers at once), and the trip to the background and back that a phone
// makes when a call comes in.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/Events.h"
#include "game/input/InputController.h"
#include "game/input/PermanentMobileInput.h"
#include "game/input/PointerStay.h"
#include "game/input/Touchpad.h"
#include "game/input/VirtualJoystick.h"
#include "game/mission/GameManager.h"
#include "game/mission/SoundManager.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using Warden::InputController;

// Steps run in turn, one a frame at most, at the end of the frame's updates: each waits until it
// is ready, then acts. A run that takes longer than its limit fails with the step it was on.
class Script : public engine::Behaviour {
 public:
  struct Step {
    std::string name;
    std::function<bool()> ready;
    std::function<void()> act;
  };
  std::deque<Step>* steps = nullptr;
  std::string* failure = nullptr;
  double limit = 240;  // real seconds

  // After every Update, so what the controls wrote this frame can be read.
  void LateUpdate() override {
    if (steps->empty()) return GetEngine().Quit();
    if (GetTime().UnscaledElapsed() > limit) {
      *failure = "timed out at: " + steps->front().name;
      return GetEngine().Quit();
    }
    Step step = steps->front();
    if (!step.ready()) return;
    steps->pop_front();
    step.act();
  }
};

struct PhoneLife : ::testing::Test {
  std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / ("phone_life_" + std::to_string(::getpid()) + ".sqlite3");
  engine::Engine* engine = nullptr;
  std::deque<Script::Step> steps;
  std::string failure;

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    std::filesystem::remove(file);
  }
  void TearDown() override { std::filesystem::remove(file); }

  void Then(
      std::string name, std::function<bool()> ready, std::function<void()> act = [] {}) {
    steps.push_back({std::move(name), std::move(ready), std::move(act)});
  }
  void Do(std::string name, std::function<void()> act) {
    Then(
        std::move(name), [] { return true; }, std::move(act));
  }
  /// Runs the game on `scene` until the steps are done; the steps are checked as they run.
  void Play(const std::string& scene) {
    // A returning player: the landing screen goes straight to the menu, with its music.
    engine::PreferenceStore::Open(file)->SetString("nickname", "Ace");
    warden::app::AppOptions options;
    options.scene = scene;
    if (scene != "menu") options.level = 1;
    options.touch = true;
    options.offline = true;
    options.prefs = file.string();
    options.seed = 7;
    warden::app::Application app(options);
    app.OnStarted = [this](engine::Engine& e) {
      engine = &e;
      GameObject* holder = e.CreateGameObject("Script");
      e.DontDestroyOnLoad(holder);
      auto* script = holder->AddComponent<Script>();
      script->steps = &steps;
      script->failure = &failure;
    };
    ASSERT_EQ(app.Run(), 0);
    EXPECT_EQ(failure, "");
    EXPECT_TRUE(steps.empty()) << steps.size() << " steps left, from: " << steps.front().name;
  }

  /// Where `g`'s middle is drawn, in SDL's finger units (0..1 across the window, y down).
  Vector2 FingerAt(GameObject* g, Vector2 offsetPixels = Vector2(0)) {
    engine::Canvas* canvas = g->GetComponentInParent<engine::Canvas>()->RootCanvas();
    canvas->UpdateLayout();
    const engine::Rect r = g->rectTransform()->CanvasRect();
    const Vector2 screen = canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2}) + offsetPixels;
    const auto& renderer = engine->GetService<engine::Renderer>();
    return {screen.x / float(renderer.ScreenWidth()), 1 - screen.y / float(renderer.ScreenHeight())};
  }
  static void Finger(Uint32 type, SDL_FingerID id, Vector2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x;
    e.tfinger.y = at.y;
    SDL_PushEvent(&e);
  }
  static void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
  }
  /// Whether the mission is on screen and playing with its touch controls up.
  bool MissionPlaying() {
    auto* manager = engine->FindObjectOfType<Warden::GameManager>();
    auto* stick = engine->FindObjectOfType<Warden::VirtualJoystick>();
    return manager && stick && engine->GetTime().FrameCount() > 30 && !Warden::GameManager::IsGamePaused();
  }
  engine::AudioSystem& Audio() { return engine->GetService<engine::AudioSystem>(); }
  static bool MusicPlaying() {
    auto* sound = Warden::SoundManager::Instance.Get();
    return sound && sound->musicSource && sound->musicSource->IsPlaying();
  }
  /// How far the music has played: it stands still while silent.
  static float MusicTime() { return Warden::SoundManager::Instance->musicSource->Time(); }
  static void StartMusic(Warden::SoundManager::ClipName piece) {
    if (!MusicPlaying()) Warden::SoundManager::PlayClip(piece);
  }
};

// Counts the fire requests the held fire button raises.
struct Fires {
  static inline int count = 0;
  static void Fire() { ++count; }
};

TEST_F(PhoneLife, TwoThumbsAndAThirdFingerPlayTheMissionThroughSdlFingerEvents) {
  GameObject *stick = nullptr, *pad = nullptr, *fire = nullptr;
  Vector2 stickAt, padAt;
  int fires = 0;
  Then("the mission plays", [&] { return MissionPlaying(); });
  Then(
      "the controls are up", [&] { return engine->FindObjectOfType<Warden::PointerStay>() != nullptr; },
      [&] {
        stick = engine->FindObjectOfType<Warden::VirtualJoystick>()->_imgBackground->gameObject();
        pad = engine->FindObjectOfType<Warden::PermanentMobileInput>()->touchpads.at(0)->gameObject();
        fire = engine->FindObjectOfType<Warden::PointerStay>()->gameObject();
        stickAt = FingerAt(stick);
        padAt = FingerAt(pad);
        Fires::count = 0;
        Corvid::Events::FireRequested += Corvid::Handler(&Fires::Fire);
        Finger(SDL_FINGERDOWN, 101, stickAt);
        Finger(SDL_FINGERDOWN, 202, padAt);
      });
  Do("two thumbs move", [&] {
    Finger(SDL_FINGERMOTION, 101, FingerAt(stick, {0, 200}));  // pushed far up: full forward
    Finger(SDL_FINGERMOTION, 202, FingerAt(pad, {40, 0}));
  });
  Do("the stick walks and the pad turns", [&] {
    EXPECT_GT(InputController::VerticalMovement(), 0.9f);
    EXPECT_GT(InputController::HorizontalRotation(), 0.0f) << "the look thumb turned the camera";
    Finger(SDL_FINGERDOWN, 303, FingerAt(fire));
  });
  Then(
      "a third finger fires while both thumbs stay", [&] { return Fires::count >= 5; },
      [&] {
        EXPECT_GT(InputController::VerticalMovement(), 0.9f) << "the stick is still held";
        EXPECT_TRUE(engine->FindObjectOfType<Warden::PermanentMobileInput>()->touchpads.at(0)->IsPressed());
        Finger(SDL_FINGERMOTION, 101, {1.3f, stickAt.y});  // the left thumb slides off the screen
      });
  Do("the stick lets go", [&] {
    EXPECT_EQ(InputController::VerticalMovement(), 0.0f) << "a finger that left the screen holds nothing";
    fires = Fires::count;
  });
  Do("fire is still held", [&] {
    EXPECT_GT(Fires::count, fires);
    Finger(SDL_FINGERUP, 303, FingerAt(fire));
    Finger(SDL_FINGERUP, 202, padAt);
    Finger(SDL_FINGERUP, 101, {1.3f, stickAt.y});
  });
  Do("every finger lifted", [&] { fires = Fires::count; });
  Do("nothing fires", [&] {
    EXPECT_EQ(Fires::count, fires);
    EXPECT_FALSE(engine->FindObjectOfType<Warden::PermanentMobileInput>()->touchpads.at(0)->IsPressed());
    Corvid::Events::FireRequested -= Corvid::Handler(&Fires::Fire);
  });
  Play("desert");
}

// A trip to the background: the mission pauses, falls silent and draws nothing while away; coming
// back (with the GPU's resources lost meanwhile) resumes nothing until the player does.
TEST_F(PhoneLife, TheBackgroundPausesSilencesAndStopsFramesAndTheReturnResumesNothing) {
  std::vector<std::string> heard;
  int framesBefore = 0;
  std::thread phone;
  std::chrono::steady_clock::time_point away;
  double awaySeconds = 0;
  float musicAt = 0;
  Then(
      "the mission plays", [&] { return MissionPlaying(); },
      [&] { StartMusic(Warden::SoundManager::ClipName::DesertBGMusic); });
  Then(
      "with music", [&] { return MusicPlaying() && MusicTime() > 0.1f; },
      [&] {
        engine->pauseChanged.Subscribe(nullptr, [&](bool a) { heard.push_back(a ? "away" : "back"); });
        framesBefore = engine->GetTime().FrameCount();
        away = std::chrono::steady_clock::now();
        Push(SDL_APP_WILLENTERBACKGROUND);
        // The system brings the app back later, from its own thread; the GPU was lost meanwhile.
        phone = std::thread([] {
          std::this_thread::sleep_for(std::chrono::milliseconds(600));
          Push(SDL_RENDER_DEVICE_RESET);
          Push(SDL_APP_DIDENTERFOREGROUND);
        });
      });
  Do("back from the background", [&] {
    phone.join();
    awaySeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - away).count();
    EXPECT_EQ(heard, (std::vector<std::string>{"away", "back"}));
    EXPECT_GE(awaySeconds, 0.6);
    EXPECT_EQ(engine->GetTime().FrameCount(), framesBefore + 1) << "no frame ran while away";
    EXPECT_TRUE(Warden::GameManager::IsGamePaused()) << "the mission paused, as on focus loss";
    EXPECT_EQ(engine->GetTime().TimeScale(), 0.0f);
    EXPECT_TRUE(Audio().Holding()) << "the mission stays silent until the player resumes";
    musicAt = MusicTime();
  });
  Do("still paused a frame later", [&] {
    EXPECT_TRUE(Warden::GameManager::IsGamePaused()) << "nothing resumes by itself";
    EXPECT_TRUE(Audio().Holding());
    EXPECT_EQ(MusicTime(), musicAt) << "the music stands still";
    Corvid::Events::GameResumeRequested.Call();  // the pause panel's resume button
  });
  Then("the picture is drawn again", [] { return true; });
  Do("resumed by the player", [&] {
    EXPECT_FALSE(Warden::GameManager::IsGamePaused());
    EXPECT_EQ(engine->GetTime().TimeScale(), 1.0f);
    EXPECT_FALSE(Audio().Holding());
    EXPECT_GT(MusicTime(), musicAt) << "the music plays on";
    const engine::PixelBuffer shot = engine->GetService<engine::Renderer>().ReadScreen();
    ASSERT_FALSE(shot.Pixels.empty());
    const engine::Color average = shot.Average(0, 0, shot.Width, shot.Height);
    EXPECT_GT(average.r + average.g + average.b, 0.3f) << "the rebuilt GPU resources draw the scene";
  });
  Play("desert");  // the city's first mission opens with a tutorial that pauses it
}

TEST_F(PhoneLife, TheMenusMusicComesBackByItselfAfterTheBackground) {
  std::thread phone;
  float musicAt = 0;
  Then(
      "the menu is up", [&] { return engine->GetTime().FrameCount() > 30; },
      [&] { StartMusic(Warden::SoundManager::ClipName::LandingScreenMusic); });
  Then(
      "with its music", [&] { return MusicPlaying() && MusicTime() > 0.1f; },
      [&] {
        Push(SDL_APP_WILLENTERBACKGROUND);
        phone = std::thread([] {
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          Push(SDL_APP_DIDENTERFOREGROUND);
        });
      });
  Do("back", [&] {
    phone.join();
    EXPECT_FALSE(Audio().Holding());
    musicAt = MusicTime();
  });
  Do("a frame later", [&] { EXPECT_GT(MusicTime(), musicAt) << "the menu's music plays on by itself"; });
  Play("menu");
}

}  // namespace
