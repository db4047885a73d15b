/*
 * Loads the real map scenes and follows a mission from its start through pause, defeat, victory,
 * replay and the way back to the menu, then checks the level reader's messages and the layout of
 * the panels. The fixture boots a session, and Play loads a map and steps one frame. Tests then
 * act through key input, events or a button's click event, step more frames and read the outcome
 * from the panels, the stored values and the static mission state. Panels change over time, so the
 * waits between the checks belong to what is tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/Registration.h"
#include "content/scenes/LevelFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/ImageEffects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScreen.h"
#include "game/core/BaseButton.h"
#include "game/core/CanvasElement.h"
#include "game/core/Events.h"
#include "game/input/ControlPrompt.h"
#include "game/input/KeyBindings.h"
#include "game/mission/GameManager.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/player/PlayerBehaviour.h"
#include "tests/support/GameSession.h"
#include "tests/support/LayoutCheck.h"

using namespace Warden;
using Corvid::Events;
using engine::PreferenceStore;

namespace {

// A map scene as the game loads it, on a fresh store, played one 60 Hz frame at a time.
struct MissionScene : test::GameSession, ::testing::Test {
  MissionScene() { Boot(); }

  void Play(int theme, int level) {
    LoadMission(theme, level);
    Frames(1);
  }
  engine::GameObject* Find(const char* name) { return engine->Find(name); }
  // Reads the panel's own active flag, not that of its parents. A missing canvas or panel counts
  // as not shown, so a misspelt name would satisfy an expectation of false.
  bool Shown(const char* panel) {
    engine::GameObject* g = engine->Find("Panels Canvas");
    engine::Transform* t = g ? g->transform()->Find(panel) : nullptr;
    return t && t->gameObject()->ActiveSelf();
  }
  // The key is down for one frame and up for the next, so the game sees both changes. The frames
  // also run the game, so a panel opened by the key has had two of them when this returns.
  void Press(engine::KeyCode key) {
    engine->GetService<engine::Input>().Feed().KeyDown(key);
    Frames(1);
    engine->GetService<engine::Input>().Feed().KeyUp(key);
    Frames(1);
  }
  PlayerBehaviour* Player() { return PlayerBehaviour::instance.Get(); }
  SoundManager* Sounds() { return SoundManager::Instance.Get(); }
};

}  // namespace

TEST_F(MissionScene, EachMapStartsAtTheSavedLevelWithItsMusic) {
  // Pairs each map, in theme order, with a pointer to the manager's member that holds its music.
  // The member is read from the live manager below, because each pass loads a scene.
  const std::pair<const char*, engine::AudioClipPtr SoundManager::*> maps[] = {
      {"city", &SoundManager::cityBGMusic},
      {"desert", &SoundManager::desertBGMusic},
      {"dockyard", &SoundManager::dockyardBGMusic},
      {"snow", &SoundManager::mountainBGMusic}};
  for (int theme = 0; theme < 4; ++theme) {
    engine::LogCapture log;
    Play(theme, 3);
    ASSERT_TRUE(Player()) << maps[theme].first;
    EXPECT_TRUE(Find("HUDCanvas")) << maps[theme].first;
    EXPECT_TRUE(Find("DesktopInput")) << maps[theme].first;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << maps[theme].first;
    // Only the saved level may exist in the scene: Level3 must be found and the other four must
    // not.
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(Find(("Level" + std::to_string(i)).c_str()) != nullptr, i == 3) << maps[theme].first << i;
    // The height is left out of the comparison; only x and z have to lie within half a unit of the
    // start.
    const engine::Vector3 start = Find("PlayerPos3")->transform()->Position();
    EXPECT_NEAR(Player()->transform()->Position().x, start.x, 0.5f) << maps[theme].first;
    EXPECT_NEAR(Player()->transform()->Position().z, start.z, 0.5f) << maps[theme].first;
    EXPECT_EQ(Sounds()->musicSource->Clip(), Sounds()->*maps[theme].second) << maps[theme].first;
    EXPECT_TRUE(Sounds()->musicSource->IsPlaying());
  }
}

TEST_F(MissionScene, TouchScenesCarryTheTouchHudInsteadOfTheDesktopInput) {
  // Set before the scene is loaded, so that the load itself meets a touch device and brings the
  // matching controls.
  engine->GetService<engine::Input>().SetMouseActsAsFinger(true);
  Play(3, 0);
  EXPECT_TRUE(Find("TouchHUDCanvas"));
  EXPECT_FALSE(Find("DesktopInput"));
}

TEST_F(MissionScene, EscapePausesAndThePausePanelResumes) {
  Play(0, 0);
  Seconds(1);
  Press(engine::KeyCode::Escape);
  EXPECT_TRUE(GameManager::IsGamePaused());
  EXPECT_EQ(engine->GetTime().TimeScale(), 0);
  EXPECT_TRUE(Shown("Pause"));
  // With the time scale at 0, a further second of frames must leave the player at exactly this
  // position.
  const engine::Vector3 frozen = Player()->transform()->Position();
  Seconds(1);
  EXPECT_EQ(Player()->transform()->Position(), frozen);
  // Raises the click event directly, so neither the pointer nor the button's rectangle plays a
  // part here.
  engine->Find("Resume")->GetComponent<Corvid::BaseButton>()->onClick.Raise();
  Frames(2);
  EXPECT_FALSE(GameManager::IsGamePaused());
  EXPECT_EQ(engine->GetTime().TimeScale(), 1);
  EXPECT_FALSE(Shown("Pause"));
}

TEST_F(MissionScene, TheKillVolumeEndsTheMissionWithDefeatThenTheResultPanel) {
  Play(1, 0);
  Seconds(1);
  Store().SetInt("totalCoins", 10);
  // These counts decide the payout checked at the end: with 4 and 2 the balance goes from 10 to
  // 410, so a lost mission still earns 400.
  GameManager::enemyKillCount = 4;
  GameManager::headShotCount = 2;
  engine::GameObject* crate = engine->CreateGameObject("Crate");  // anything else falls through unharmed
  crate->transform()->SetPosition({5, -12, 20});
  crate->AddComponent<engine::BoxCollider>();
  crate->AddComponent<engine::Rigidbody>();
  Frames(3);
  // The crate has been in the volume for three frames by now, which shows that it does not set off
  // the defeat.
  EXPECT_TRUE(Player()->IsAlive);
  // Moves the player to the crate's depth, where a few frames are enough to kill him.
  Player()->transform()->SetPosition({0, -12, 20});
  Frames(3);
  EXPECT_FALSE(Player()->IsAlive);
  Seconds(3.1f);
  EXPECT_TRUE(Shown("Defeat"));
  EXPECT_EQ(Sounds()->musicSource->Clip(), Sounds()->desertBGMusic);  // still fading to the defeat piece
  Seconds(5);
  EXPECT_TRUE(Shown("Finish"));
  EXPECT_FALSE(Shown("Defeat"));
  EXPECT_EQ(Store().GetInt("totalCoins"), 410);
}

TEST_F(MissionScene, CompletionShowsTheCountersAndNextMissionOpensTheMenu) {
  Play(0, 4);
  // The test adds a soldier of its own, so it has a known enemy to check when the fighting is
  // switched off.
  engine::GameObject* soldier = engine->Instantiate("_Enemies/Rifleman");
  ASSERT_TRUE(soldier);
  soldier->transform()->SetPosition({30, 0, 60});
  Seconds(1);
  GameManager::enemyKillCount = 4;
  GameManager::headShotCount = 2;
  Events::GameVictory.Call();
  EXPECT_TRUE(Shown("Victory"));
  Events::GameCompleteRequested.Call();
  // Checked without stepping a frame: the request must disable the soldiers within the call
  // itself.
  EXPECT_FALSE(soldier->GetComponent<EnemyBehaviour>()->IsEnabled());
  Seconds(2.1f);
  EXPECT_TRUE(Shown("Complete"));
  EXPECT_FALSE(Shown("Victory"));
  // The counters run up over time, so the total is read only after they have had time to finish.
  Seconds(5);
  engine::GameObject* total = engine->Find("Complete")->transform()->Find("Card/Balance")->gameObject();
  // The row holds more than one text, and the second carries the number.
  EXPECT_EQ(total->GetComponentsInChildren<engine::Text>()[1]->GetText(), "500");
  // Level 4 is the last of the city's five, so winning it moves the stored theme from 0 to 1.
  EXPECT_EQ(Store().GetInt("CurTheme"), 1);

  engine->Find("Next")->GetComponent<Corvid::BaseButton>()->onClick.Raise();
  // No frame has run since the click, so the two panels must change places inside its handler.
  EXPECT_FALSE(Shown("Complete"));
  EXPECT_TRUE(Shown("Downloading"));
  Seconds(1);
  // Scene 0 is the menu; the two requests below must survive the scene change for it to act on
  // them.
  EXPECT_EQ(engine->Scenes().ActiveScene().BuildIndex(), 0);
  EXPECT_TRUE(GameManager::IsNextLevelRequested());
  EXPECT_TRUE(GameManager::IsNextMapRequested());
}

TEST_F(MissionScene, ReplayFromPauseReloadsTheMapBehindTheLoadingPanel) {
  Play(2, 1);
  Seconds(0.5f);
  Press(engine::KeyCode::Escape);
  engine->Find("Replay")->GetComponent<Corvid::BaseButton>()->onClick.Raise();
  EXPECT_TRUE(Shown("Downloading"));
  Frames(1);
  EXPECT_FALSE(Shown("Pause"));
  EXPECT_EQ(engine->GetTime().TimeScale(), 1);
  // Taken before the reload. It turns false when the old manager is destroyed, which tells a
  // reloaded scene from one that merely stayed.
  engine::Ref<engine::GameObject> oldManager(engine->Find("GameManager"));
  Seconds(1);
  EXPECT_FALSE(oldManager);
  // Map scenes come after the menu, so theme 2 has build index 3.
  EXPECT_EQ(engine->Scenes().ActiveScene().BuildIndex(), 3);
  EXPECT_TRUE(Find("Level1"));
}

TEST(LevelFile, EveryMapFileReadsWithFiveLevels) {
  for (const char* map : {"city", "desert", "dockyard", "snow"}) {
    engine::LogCapture log;
    auto layout = content::LevelFile::Load(content::LevelFile::PathOf(map));
    ASSERT_TRUE(layout) << map;
    EXPECT_EQ(layout->map, map);
    // The reader accepts a level without blocks, as other tests here use them, so the shipped maps
    // are checked for them separately.
    for (const auto& level : layout->levels) EXPECT_FALSE(level.blocks.empty()) << map;
  }
}

TEST(LevelFile, BadFilesNameTheFileTheFieldAndWhatWasExpected) {
  const std::string level =
      R"({"start": {"position": [0, 0, 0]}, "enemies": [{"prefab": "_Enemies/Rifleman", "position": [0, 0, 0]}]})";
  // A complete set of levels, for the cases whose error lies in the look settings.
  const std::string five = "[" + level + ", " + level + ", " + level + ", " + level + ", " + level + "]";
  // Columns count from 1 and point at the offending value: in the third case the empty array opens
  // at character 24. A missing field is reported where its object begins, and a text that ends
  // early just past its last character. The bare numbers after a bad first level are never
  // reported, because reading stops at the first error.
  const std::pair<std::string, std::string> cases[] = {
      {"{", "x.json:1:2: (document): expected valid JSON: a member name in double quotes (the file ends here)"},
      {R"({"levels": []})", "x.json:1:1: map: expected a value (the field is missing)"},
      {R"({"map": "x", "levels": []})", "x.json:1:24: levels: expected an array of 5 levels"},
      {R"({"map": "x", "look": {"fog": "thick"}, "levels": )" + five + "}",
       "x.json:1:30: look.fog: expected one of \"off\", \"linear\", \"exponential\""},
      {R"({"map": "x", "look": {"ground": [2, 0, 0]}, "levels": )" + five + "}",
       "x.json:1:33: look.ground: expected 3 numbers in 0..1 (red, green, blue)"},
      {R"({"map": "x", "levels": [{"start": {"position": [0, 0]}}, 1, 2, 3, 4]})",
       "x.json:1:48: levels[0].start.position: expected an array of 3 numbers from -5000 to 5000 (within the world)"},
      {R"({"map": "x", "levels": [{"start": {"position": [0, 0, 0]}, "blocks": [{"position": [0, 0, 0], "size": [1, 0, 1]}]}, 1, 2, 3, 4]})",
       "x.json:1:103: levels[0].blocks[0].size: expected an array of 3 numbers above 0 and at most 10000"},
      {R"({"map": "x", "levels": [{"start": {"position": [0, 0, 0]}, "blocks": [{"kind": "tree", "position": [0, 0, 0], "size": [1, 1, 1]}]}, 1, 2, 3, 4]})",
       "x.json:1:80: levels[0].blocks[0].kind: expected one of \"cover\", \"landmark\", \"wall\""},
  };
  for (const auto& [text, message] : cases) {
    engine::LogCapture log;
    EXPECT_FALSE(content::LevelFile::Parse(text, "x.json")) << text;
    EXPECT_EQ(log.Count(message), 1) << text;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << text;
  }
}

// The first-run hint says one thing a line, and no line wraps, in the words of either device.
TEST_F(MissionScene, TheFirstRunHintWrapsNoLineOnEitherDevice) {
  Play(0, 0);
  // The argument includes inactive objects, so the prompt is found even while its panel is hidden.
  auto* prompt = Find("Panels Canvas")->GetComponentInChildren<Warden::ControlPrompt>(true);
  ASSERT_NE(prompt, nullptr);
  const layoutcheck::Layout layout;
  const auto& input = engine->GetService<engine::Input>();
  for (const std::string& words :
       {Warden::ControlPrompt::Fill(prompt->keyboard, Warden::KeyBindings{}, input), prompt->pad}) {
    prompt->text->SetText(words);
    // A text with two line breaks must take three lines; a fourth would mean that one of them
    // wrapped.
    EXPECT_EQ(layout.Lines(*prompt->text), 1 + std::count(words.begin(), words.end(), '\n')) << words;
  }
}

TEST_F(MissionScene, EveryPanelFitsInTheSafeAreaOfEveryShape) {
  Play(0, 0);
  engine::GameObject* panels = Find("Panels Canvas");
  auto* canvas = panels->GetComponent<engine::Canvas>();
  for (const layoutcheck::Shape& shape : layoutcheck::kShapes) {
    engine->GetService<engine::UIScreen>().SetSize(shape.pixels);
    engine->GetService<engine::UIScreen>().SetSafeInsets(shape.insets);
    // Hidden panels are included, since each is shown in turn just to be measured.
    for (Corvid::CanvasElement* panel : panels->GetComponentsInChildren<Corvid::CanvasElement>(true)) {
      panel->InstantShow();
      // No frame is stepped in this loop, so the layout has to be brought up to date by hand
      // before rectangles are read.
      canvas->UpdateLayout();
      const engine::Rect safe = canvas->SafeRect();
      for (engine::Transform* t : panel->GetComponentsInChildren<engine::Transform>()) {
        auto* rt = dynamic_cast<engine::RectTransform*>(t);
        // The banner's band runs off both edges, and shades reach the screen's edges on purpose.
        if (!rt || rt->gameObject()->Name == "Band" || rt->gameObject()->Name == "Backdrop") continue;
        EXPECT_TRUE(layoutcheck::Inside(rt->CanvasRect(), safe))
            << panel->gameObject()->Name << "/" << rt->gameObject()->Name << " on " << shape.name;
      }
      // Hidden again, so that the next panel is measured without this one on screen.
      panel->InstantHide();
    }
  }
}
