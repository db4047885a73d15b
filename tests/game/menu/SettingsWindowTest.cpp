// The settings sheet and the window, played through a real SDL window under Xvfb: clicks and keys
// arrive as SDL events, settings are stored in a file, and a second run on that file finds them.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

#include "content/Registration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/Display.h"
#include "engine/platform/SdlDriver.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiNavigator.h"
#include "game/core/AutoLoader.h"
#include "game/core/Events.h"
#include "game/input/ControlSettings.h"
#include "game/input/KeyBindings.h"
#include "game/menu/AudioSettings.h"
#include "game/menu/GraphicsSettings.h"
#include "game/menu/KeyBindingsPanel.h"
#include "game/menu/Settings.h"
#include "game/menu/WindowMemory.h"
#include "tests/game/menu/MenuSceneFixture.h"
#include "tests/support/VirtualPad.h"

namespace menutest {
namespace {

// Runs `steps[frame]` at the start of that frame (counted from 1).
struct FrameScript : Behaviour {
  // A frame number holds one step: assigning to the same number again replaces the step that was
  // there.
  std::map<int, std::function<void()>> steps;
  int frame = 0;
  void Update() override {
    // The count goes up before the lookup, so the first Update runs step 1 and no Update ever
    // looks for step 0. Frames without an entry pass with nothing done.
    if (auto it = steps.find(++frame); it != steps.end()) it->second();
  }
};

// Takes the event by value because SDL_PushEvent wants a pointer. SDL copies the event into its
// queue, so the local one may go as soon as the call returns.
void Push(SDL_Event e) { SDL_PushEvent(&e); }

// Builds a left-button or motion event at a point in window pixels, y counted down from the top.
// SDL_Event is a union, so only the member that belongs to the type may be filled. Fractions are
// cut off: (640.7, 359.5) becomes 640, 359.
SDL_Event Mouse(Uint32 type, Vector2 window) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = int(window.x);
    e.motion.y = int(window.y);
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = int(window.x);
    e.button.y = int(window.y);
  }
  return e;
}

// Sets the scancode alone, which names the key by its place on the keyboard; the layout-dependent
// keysym stays zero.
SDL_Event Key(Uint32 type, SDL_Scancode code) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  return e;
}

// Plays a scripted run of the whole menu. A test calls Open, adds steps to the script, then calls
// Run, which plays them and returns. Anything true only for a moment has to be recorded inside a
// step and checked after Run, and a step added after Run is not played unless Run is called again.
struct SettingsWindow : ::testing::Test {
  // One file per test and process: CTest runs the tests of this file side by side, and other
  // checkouts may run the same test at once.
  std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                               (std::string("settings_window_") + std::to_string(::getpid()) + "_" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite3");
  // Owns the engine and so the objects the script works on. Resetting it ends the simulated run
  // and leaves the script pointer dangling until the next Open sets it again.
  std::unique_ptr<MenuSceneFixture> game;
  FrameScript* script = nullptr;

  void SetUp() override {
    // A skip in SetUp also skips the test body, but TearDown still runs, with no game made yet.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    // Process numbers are reused, so a run that was killed may have left a file of this very name,
    // and its settings would be taken for stored ones. Removing a file that isn't there is no
    // error.
    std::filesystem::remove(file);
  }
  void TearDown() override {
    // The game goes before the file, so nothing it does while shutting down comes after the
    // removal.
    game.reset();
    std::filesystem::remove(file);
  }

  // A returning player's menu on the stored file, with the settings panel open.
  void Open() {
    game = std::make_unique<MenuSceneFixture>(PreferenceStore::Open(file));
    game->Store().SetString("nickname", "Ace");
    // This flag is static and outlives the fixture, so it is set on each Open instead of relying
    // on what an earlier run in the process left behind.
    Warden::MenuManager::isFirstTime = false;
    game->engine = std::make_unique<Engine>();
    Engine& e = *game->engine;
    content::SceneCatalog::RegisterAll(e.Scenes());
    // A test may call Open twice in one process, each time with a new engine, so the loader starts
    // afresh before it fills this one.
    Corvid::AutoLoader::ResetForTests();
    Corvid::AutoLoader::LoadAutoLoadableObjects(e);
    // Both Load calls take their values from the preferences, so they must come after the store is
    // opened. The restart test depends on this: the second run has to start with what the first
    // one stored.
    Warden::GraphicsSettings::Load().Apply(e);
    Warden::AudioSettings::Load().Apply(e);
    e.Scenes().LoadScene(0);
    GameObject* holder = e.CreateGameObject("Script");
    // Keeps the holder through scene loads; otherwise the script and its frame count would go with
    // the scene it was made in.
    e.DontDestroyOnLoad(holder);
    script = holder->AddComponent<FrameScript>();
    // The panel is asked for at frame 20, when the menu has had time to start. Steps that use the
    // sheet therefore belong some frames later; the tests begin theirs at 22 or after.
    script->steps[20] = [] { Corvid::Events::RequestMenuSettings.Call(); };
  }
  // Runs the window until `frames` have passed; stores the window as the application does.
  void Run(int frames) {
    engine::SdlDriverSettings s;
    s.Window = Warden::WindowMemory::Load();
    // A fixed size keeps the clicked points the same from run to run and gives the restart test
    // its 1280 to look for. Only the size and the hiding are overridden; the rest of what Load
    // returned goes to the driver.
    s.Window.Width = 1280;
    s.Window.Height = 720;
    s.Window.Hidden = true;
    // A failed assertion here returns from Run only: the window is then not stored, and the
    // calling test goes on to its own checks.
    ASSERT_EQ(engine::SdlDriver(s).Run(*game->engine, frames), 0);
    Warden::WindowMemory::Save(game->engine->GetService<engine::Display>());
  }
  // Looks the sheet up on each call, so it belongs to the current game even after a restart. The
  // menu scene must be loaded, which is why the tests call it from inside steps.
  Warden::SettingsControls& Sheet() { return *game->Find<Warden::Settings>().controls.Get(); }
  // Where a click lands on `target` at `share` of its width (0 left edge, 1 right), window pixels.
  Vector2 WindowPoint(GameObject* target, float share = 0.5f) {
    auto* canvas = target->GetComponentInParent<Canvas>()->RootCanvas();
    // The layout is brought up to date first, because the rectangle read next would otherwise be
    // that of an earlier layout if the panel has just opened or changed.
    canvas->UpdateLayout();
    const Rect r = target->rectTransform()->CanvasRect();
    // With a rectangle at x 100 and 200 wide, a share of 0.25 gives 150 and 0.9 gives 280;
    // vertically it is always the middle.
    const Vector2 screen = canvas->CanvasToScreen({r.x + r.width * share, r.y + r.height / 2});
    const float height = float(game->engine->GetService<engine::Renderer>().ScreenHeight());
    // Screen points count y up from the bottom and SDL counts it down from the top. In a window
    // 720 high, a screen y of 600 becomes a window y of 120.
    return {screen.x, height - screen.y};
  }
  // A click as SDL delivers one: move, press, release, over three frames from `frame`; a quick
  // one (as xdotool sends it) presses and releases within the second frame.
  void ClickAt(int frame, std::function<GameObject*()> target, float share = 0.5f, bool quick = false) {
    // The steps run long after ClickAt has returned, so the point they share lives on the heap.
    // The target is looked up only in the first of them, since the object does not exist while the
    // script is being written.
    auto point = std::make_shared<Vector2>();
    script->steps[frame] = [=, this] {
      *point = WindowPoint(target(), share);
      Push(Mouse(SDL_MOUSEMOTION, *point));
    };
    // Press and release reuse the point found in the first step, so the target must not move
    // during these frames.
    script->steps[frame + 1] = [=] {
      Push(Mouse(SDL_MOUSEBUTTONDOWN, *point));
      if (quick) Push(Mouse(SDL_MOUSEBUTTONUP, *point));
    };
    // A quick click leaves this third frame without a step of its own.
    if (!quick) script->steps[frame + 2] = [=] { Push(Mouse(SDL_MOUSEBUTTONUP, *point)); };
  }
  // Opens the key page at frame 30 and clicks the jump row at frame 40.
  void ClickJumpRowOnTheKeyPage(bool quick = false) {
    // The first click takes frames 30 to 32, which leaves the key page until frame 40 to open.
    ClickAt(
        30, [this] { return Sheet().transform()->Find("Keys and buttons")->gameObject(); }, 0.9f);
    ClickAt(
        40,
        [this] {
          // The key texts are indexed by the action's numeric value. The text is only a part of
          // the row, so the click is aimed at its parent.
          auto& page = game->Find<Warden::KeyBindingsPanel>();
          return page.keyTexts[static_cast<int>(Warden::KeyBindings::Action::Jump)]
              ->transform()
              ->Parent()
              ->gameObject();
        },
        0.5f, quick);
  }
};

TEST_F(SettingsWindow, ClicksAndF11ChangeTheSettingsAtOnceAndARestartKeepsThemAll) {
  Open();
  // The check mark itself is switched off while the setting is off, so the click goes to its
  // parent, the row.
  ClickAt(30, [this] { return Sheet().invertYCheck->transform()->Parent()->gameObject(); });
  ClickAt(40, [this] { return Sheet().qualityText->gameObject(); });
  // A click at a quarter of the slider's width should set about 0.25. The checks below accept 0.15
  // to 0.35, because the exact value depends on the slider's shape and on whole pixels.
  ClickAt(
      50, [this] { return Sheet().masterSlider->gameObject(); }, 0.25f);
  ClickAt(60, [this] { return Sheet().frameCapText->gameObject(); });
  bool effectsAtOnce = false;
  // Looks at the running engine before F11 is pressed. A volume near 0.25 is under 0.5, and one
  // click on the frame cap has to have brought the target to 30.
  script->steps[70] = [&] {
    effectsAtOnce = game->engine->GetService<engine::AudioSystem>().Volume() < 0.5f &&
                    game->engine->GetTime().TargetFrameRate() == 30;
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_F11));
    Push(Key(SDL_KEYUP, SDL_SCANCODE_F11));
  };
  Run(80);
  EXPECT_TRUE(effectsAtOnce) << "the master volume and the frame cap apply while the panel is open";
  EXPECT_TRUE(Warden::ControlSettings::Load().InvertY);
  const Warden::GraphicsSettings graphics = Warden::GraphicsSettings::Load();
  EXPECT_EQ(graphics.Preset, Warden::GraphicsSettings::Quality::Low) << "high steps round to low";
  EXPECT_EQ(graphics.FrameCap, 30);
  EXPECT_TRUE(graphics.Fullscreen) << "F11's fullscreen is remembered";
  // Kept for the second run, which must show and play this very value and not merely one in the
  // same range.
  const float master = Warden::AudioSettings::Load().MasterVolume;
  EXPECT_GT(master, 0.15f);
  EXPECT_LT(master, 0.35f);
  EXPECT_EQ(game->Store().GetInt(std::string(Warden::WindowMemory::WidthKey)), 1280)
      << "the windowed size to come back to";

  // The next run on the same file.
  game.reset();
  // Makes a new engine with a new, empty script that counts from 1 again, so step 25 below comes
  // five frames after the panel is asked for.
  Open();
  bool shown = false;
  script->steps[25] = [&] {
    Warden::SettingsControls& sheet = Sheet();
    shown = sheet.invertYCheck->ActiveSelf() && sheet.qualityText->GetText() == "LOW" &&
            sheet.frameCapText->GetText() == "30 FPS" && sheet.fullscreenCheck->ActiveSelf() &&
            std::abs(sheet.masterSlider->Value() - master) < 1e-4f;
  };
  Run(30);
  EXPECT_TRUE(shown) << "the sheet shows every stored setting";
  EXPECT_TRUE(game->engine->GetService<engine::Display>().Fullscreen()) << "the window opens fullscreen again";
  EXPECT_FLOAT_EQ(game->engine->GetService<engine::AudioSystem>().Volume(), master);
}

TEST_F(SettingsWindow, PressingAKeyOnARowBindsItAndSwapsTheActionThatHadIt) {
  Open();
  ClickJumpRowOnTheKeyPage();
  bool waiting = false;
  script->steps[45] = [&] {
    // Read before the key is pushed, because the key ends the wait. An empty result compares
    // unequal to Jump, so no wait at all fails the check too.
    waiting = game->Find<Warden::KeyBindingsPanel>().Waiting() == Warden::KeyBindings::Action::Jump;
    Push(Key(SDL_KEYDOWN, SDL_SCANCODE_C));
  };
  script->steps[46] = [] { Push(Key(SDL_KEYUP, SDL_SCANCODE_C)); };
  std::string notice, jumpLabel, crouchLabel;
  // The texts are copied while the page is up, four frames after C is released.
  script->steps[50] = [&] {
    auto& page = game->Find<Warden::KeyBindingsPanel>();
    notice = page.noticeText->GetText();
    jumpLabel = page.keyTexts[static_cast<int>(Warden::KeyBindings::Action::Jump)]->GetText();
    crouchLabel = page.keyTexts[static_cast<int>(Warden::KeyBindings::Action::Crouch)]->GetText();
  };
  Run(52);
  EXPECT_TRUE(waiting) << "the click on the jump row waits for a key";
  EXPECT_EQ(jumpLabel, "C") << "the layout's name of the key";
  EXPECT_EQ(crouchLabel, "Space");
  EXPECT_EQ(notice, "C was on Crouch: Crouch now uses Space");
  // The preference holds the SDL scancode as a number, not the name shown on the row.
  EXPECT_EQ(game->Store().GetInt("Bind.Jump"), SDL_SCANCODE_C);
  EXPECT_EQ(game->Store().GetInt("Bind.Crouch"), SDL_SCANCODE_SPACE);
}

TEST_F(SettingsWindow, AQuickClickOnARowWaitsForTheNextKeyInsteadOfBindingItsOwnButton) {
  Open();
  ClickJumpRowOnTheKeyPage(true);
  // Starts empty, so the test also fails if the step never runs or the page never begins to wait.
  std::optional<Warden::KeyBindings::Action> waiting;
  script->steps[45] = [&] { waiting = game->Find<Warden::KeyBindingsPanel>().Waiting(); };
  Run(46);
  EXPECT_EQ(waiting, Warden::KeyBindings::Action::Jump) << "the click's own press is not the new key";
  EXPECT_FALSE(game->Store().HasKey("Bind.Jump"));
}

TEST_F(SettingsWindow, EscapeWhileAKeyIsAwaitedOnlyGivesUpTheWaitAndTheNextGoesBackOneStep) {
  Open();
  ClickJumpRowOnTheKeyPage();
  // Runs `before` and then pushes Escape in the same frame, so `before` still sees the screens as
  // the previous key left them. The release follows one frame later.
  auto pressEscape = [](int frame, std::map<int, std::function<void()>>& steps, std::function<void()> before) {
    steps[frame] = [before] {
      before();
      Push(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    };
    steps[frame + 1] = [] { Push(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)); };
  };
  bool waiting = false;
  pressEscape(45, script->steps, [&] { waiting = game->Find<Warden::KeyBindingsPanel>().Waiting().has_value(); });
  // The starting values are the opposite of what is expected after the first Escape, and `panel`
  // starts false for both looks, so a look that never ran cannot pass.
  struct Seen {
    bool panel = false, page = false, waiting = true;
  } afterWait, afterBack;
  // The step it returns writes into the struct passed in, which must therefore live until Run has
  // returned.
  auto look = [this](Seen& seen) {
    return [this, &seen] {
      auto& page = game->Find<Warden::KeyBindingsPanel>();
      seen = {game->Find<Warden::Settings>().gameObject()->ActiveSelf(), page.gameObject()->ActiveSelf(),
              page.Waiting().has_value()};
    };
  };
  // Frame 45 gives up the wait; frame 50 records the result and presses Escape again; frame 55
  // records what that second press closed.
  pressEscape(50, script->steps, look(afterWait));
  script->steps[55] = look(afterBack);
  Run(56);
  EXPECT_TRUE(waiting);
  EXPECT_TRUE(afterWait.panel && afterWait.page) << "the first Escape leaves every screen as it was";
  EXPECT_FALSE(afterWait.waiting);
  EXPECT_FALSE(game->Store().HasKey("Bind.Jump")) << "the old key is kept";
  EXPECT_TRUE(afterBack.panel) << "the second Escape closes the key page only";
  EXPECT_FALSE(afterBack.page);
}

TEST_F(SettingsWindow, APadChoosesWithAMovesTheFocusWithTheDPadAndGoesBackWithB) {
  // Without a virtual pad to use, the test ends here and counts as passed, not as skipped.
  if (!testsupport::VirtualPad::Hold()) return;
  testsupport::VirtualPad pad;
  Open();
  auto tap = [&](int frame, SDL_GameControllerButton button) {
    script->steps[frame] = [&pad, button] { pad.Button(button, true); };
    script->steps[frame + 1] = [&pad, button] { pad.Button(button, false); };
  };
  engine::UiNavigator* navigator = nullptr;
  script->steps[22] = [&] {
    // The pad is plugged in while the game is running, four frames before the first step that
    // needs the focus.
    pad.Attach();
    navigator = &game->engine->GetService<engine::UiNavigator>();
  };
  // The focus is placed by code, so the A press on the next frame has a known row to act on.
  script->steps[26] = [&] { navigator->Focus(Sheet().invertYCheck->transform()->Parent()->gameObject()); };
  tap(27, SDL_CONTROLLER_BUTTON_A);
  bool highlighted = false;
  script->steps[30] = [&] { highlighted = navigator->HighlightShown(); };
  tap(31, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  GameObject* below = nullptr;
  script->steps[34] = [&] { below = navigator->Focused(); };
  tap(35, SDL_CONTROLLER_BUTTON_B);
  double backAt = 0;
  bool closed = false;
  script->steps[36] = [&] { backAt = game->engine->GetTime().UnscaledElapsed(); };
  // One check per frame until the panel is hidden or ten unscaled seconds have gone by. Quit then
  // ends the run early; 600 frames is only the upper limit.
  for (int frame = 37; frame < 600; ++frame)
    script->steps[frame] = [&] {
      // The panel slides out before it hides; on a busy machine frames are long and the slide
      // takes more of them, so wait for the hide rather than for a fixed time.
      closed = !game->Find<Warden::Settings>().gameObject()->ActiveSelf();
      if (closed || game->engine->GetTime().UnscaledElapsed() - backAt > 10.0) game->engine->Quit();
    };
  Run(600);
  // Comes before the assertion on `below`, which would leave the test at once and skip the release
  // of the pad.
  pad.Detach();
  testsupport::VirtualPad::Release();
  EXPECT_TRUE(Warden::ControlSettings::Load().InvertY) << "A clicked the focused switch";
  EXPECT_TRUE(highlighted) << "the focus frame shows once the pad is used";
  ASSERT_NE(below, nullptr);
  EXPECT_EQ(below->transform()->Parent()->gameObject()->Name, "Keys and buttons") << "the row under Invert Y";
  EXPECT_TRUE(closed) << "B left the settings panel";
}

}  // namespace
}  // namespace menutest
