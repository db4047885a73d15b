/*
 * Drives the mission's eight panels by raising the game's static events inside engine frames, then
 * reads back what is visible, the clock's time scale, the saved settings and the events raised in
 * return. A test sends an event through Raise, lets frames pass with Seconds, and calls a panel's
 * own method where a click would. Events, preference store and time scale are shared, so a handler
 * or setting goes in before the event that depends on it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MissionFixture.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BaseText.h"
#include "game/core/CanvasManager.h"
#include "game/core/Events.h"
#include "game/input/Touchpad.h"
#include "game/mission/AmmoRefill.h"
#include "game/mission/Complete.h"
#include "game/mission/Defeat.h"
#include "game/mission/Downloading.h"
#include "game/mission/Finish.h"
#include "game/mission/Pause.h"
#include "game/mission/Revive.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/Victory.h"
#include "tests/support/EventLeakCheck.h"

using namespace Warden;
using missiontest::MissionFixture;
using Corvid::Events;
using E = Corvid::Event<>;

namespace {

// The eight panels under one canvas manager, as the mission scenes hold them.
struct Panels : MissionFixture, ::testing::Test {
  // Members are built in the order written: the engine comes from the base class and Add parents
  // each panel to canvas, so canvas has to stay ahead of the panels.
  engine::GameObject* canvas = engine->CreateGameObject("Canvas", true);
  Pause* pause = Add<Pause>("Pause");
  Victory* victory = Add<Victory>("Victory");
  Complete* complete = Add<Complete>("Complete");
  Defeat* defeat = Add<Defeat>("Defeat");
  Finish* finish = Add<Finish>("Finish");
  Revive* revive = Add<Revive>("Revive");
  AmmoRefill* ammo = Add<AmmoRefill>("AmmoRefill");
  Downloading* downloading = Add<Downloading>("Downloading");

  Panels() {
    downloading->foreground = downloading->gameObject()->AddComponent<engine::Image>();
    downloading->gameObject()->AddComponent<engine::Text>();
    downloading->progressText = downloading->gameObject()->AddComponent<Corvid::BaseText>();
    engine::GameObject* tick = engine->CreateGameObject("Check", true);
    pause->checkImg = tick;
    canvas->AddComponent<Corvid::CanvasManager>();
  }
  template <class T>
  T* Add(const char* name) {
    engine::GameObject* g = engine->CreateGameObject(name, true);
    g->transform()->SetParent(canvas->transform(), false);
    return g->AddComponent<T>();
  }
  // DuringFrame runs the frame before it returns, so capturing e by reference holds. The extra
  // frame gives the panels one full Update after the event before a test looks at them.
  void Raise(E& e) {
    DuringFrame([&] { e.Call(); });
    Frames(1);
  }
};

struct Binding {
  const char* panel;
  std::vector<E*> shows;
  std::vector<E*> hides;
};

}  // namespace

// Each showing event is paired with each hiding one, so Pause takes three rounds and Downloading
// two. A round ends with the panel hidden, which makes the next show a real change. GameReplay
// hides Pause but shows Downloading, so a round looks at its own panel alone.
TEST_F(Panels, EachPanelShowsAndHidesOnItsOwnEvents) {
  const std::vector<Binding> table{
      {"Pause", {&Events::GamePaused}, {&Events::GameResumed, &Events::GameLoadHomeScene, &Events::GameReplay}},
      {"Victory", {&Events::GameVictory},
       {&Events::GameOutOfAmmo, &Events::GameCompleted, &Events::GameLoadHomeScene, &Events::GameReplay}},
      {"Complete", {&Events::GameCompleted},
       {&Events::GameLoadHomeScene, &Events::GameVictory, &Events::GameReplay, &Events::GameFinished, &Events::GameDefeat}},
      {"Defeat", {&Events::GameDefeat},
       {&Events::GameVictory, &Events::GameCompleted, &Events::GameLoadHomeScene, &Events::GameReplay, &Events::GameFinished}},
      {"Finish", {&Events::GameFinished}, {&Events::GameLoadHomeScene, &Events::GameReplay, &Events::GameDefeat}},
      {"Revive", {&Events::GameWaitForRevive}, {&Events::GameCompleted, &Events::GameLoadHomeScene, &Events::GameReplay}},
      {"AmmoRefill", {&Events::GameOutOfAmmo},
       {&Events::GameVictory, &Events::GameDefeat, &Events::GameWaitForRevive, &Events::GameCompleted,
        &Events::GameLoadHomeScene, &Events::GameReplay}},
      {"Downloading", {&Events::GameReplay, &Events::GameLoadHomeScene}, {&Events::GameCompleted}},
  };
  // No frame has run yet, so the panels must be hidden by their setup alone, and Find has to reach
  // inactive children.
  for (const Binding& b : table)
    EXPECT_FALSE(canvas->transform()->Find(b.panel)->gameObject()->ActiveSelf()) << b.panel << " starts hidden";
  for (const Binding& b : table) {
    engine::GameObject* panel = canvas->transform()->Find(b.panel)->gameObject();
    for (E* show : b.shows) {
      for (E* hide : b.hides) {
        Raise(*show);
        EXPECT_TRUE(panel->ActiveSelf()) << b.panel << " on " << show->Name();
        Raise(*hide);
        EXPECT_FALSE(panel->ActiveSelf()) << b.panel << " on " << hide->Name();
      }
    }
    Clock().SetTimeScale(1);  // the refill panel freezes the game behind it
  }
}

// The engine goes early so that the check runs after the panels are destroyed; the panel pointers
// dangle from then on.
TEST_F(Panels, LeaveNoSubscriberOnceDestroyed) {
  engine.reset();
  Warden::test::ExpectNoSubscribersLeft();
}

// Raise takes two frames and 0.5 s takes 30, about 0.53 s in all; 36 more make about 1.13 s, past
// the one second mark. Closing restores the time scale within the call.
TEST_F(Panels, AmmoRefillFreezesTheGameOneRealSecondAfterOpening) {
  Raise(Events::GameOutOfAmmo);
  Seconds(0.5f);
  EXPECT_EQ(Clock().TimeScale(), 1);
  Seconds(0.6f);
  EXPECT_EQ(Clock().TimeScale(), 0);
  ammo->OnPanelClose();
  EXPECT_FALSE(ammo->gameObject()->ActiveSelf());
  EXPECT_EQ(Clock().TimeScale(), 1);
}

// The wait after closing runs to about 1.5 s after the event, so a freeze still pending from the
// opening would show.
TEST_F(Panels, ClosingAmmoRefillWithinItsFirstSecondKeepsTheGameRunning) {
  Raise(Events::GameOutOfAmmo);
  Seconds(0.5f);
  ammo->OnPanelClose();
  Seconds(1);
  EXPECT_EQ(Clock().TimeScale(), 1);
}

// The desktop scheme locks the cursor for play; a panel that waits for a click frees it, and the
// refill offer gives it back when play goes on.
TEST_F(Panels, RefillWithoutAReadyVideoLeavesThePanelOpen) {
  Raise(Events::GameOutOfAmmo);
  ammo->GetTheAmmoRefill();
  EXPECT_TRUE(ammo->gameObject()->ActiveSelf());
}

// DuringFrame stands in for Raise because a second frame would move the count off zero. The fill
// grows by about 1 a second: near 0.5 after 30 frames, it would be 2.5 after 150 if it were not
// held below 1.
TEST_F(Panels, DownloadingCountsFromZeroAndNeverReachesAHundred) {
  DuringFrame([] { Events::GameReplay.Call(); });
  auto* text = downloading->gameObject()->GetComponent<engine::Text>();
  EXPECT_EQ(text->GetText(), "0%");
  EXPECT_FLOAT_EQ(downloading->foreground->FillAmount(), 0);
  Seconds(0.5f);
  EXPECT_NEAR(downloading->foreground->FillAmount(), 0.5f, 0.05f);
  Seconds(2);
  EXPECT_EQ(text->GetText(), "99%");
  EXPECT_LT(downloading->foreground->FillAmount(), 1);
}

TEST_F(Panels, TogglingAutomaticFireTwiceLeavesItAsItWas) {
  SaveLoad::SetIsAutoShoot(true);
  Raise(Events::GamePaused);
  EXPECT_TRUE(pause->checkImg->ActiveSelf());
  pause->OnAutoshootValueChanged();
  EXPECT_FALSE(SaveLoad::IsAutoShoot());
  EXPECT_FALSE(pause->checkImg->ActiveSelf());
  pause->OnAutoshootValueChanged();
  EXPECT_TRUE(SaveLoad::IsAutoShoot());
  EXPECT_TRUE(pause->checkImg->ActiveSelf());
}

TEST_F(Panels, PauseSlidersSaveTheTouchSensitivitiesAndSetThePads) {
  auto* pad = engine->CreateGameObject("Pad", true)->AddComponent<Touchpad>();
  pause->OnTouchpadSensitivityChanged(55);
  pause->OnTouchpadAimingSensitivityChanged(12);
  EXPECT_EQ(SaveLoad::TouchpadSensitivity(), 55);
  EXPECT_EQ(SaveLoad::TouchpadAimingSensitivity(), 12);
  EXPECT_EQ(pad->_sensitivity, 55);
  EXPECT_EQ(pad->_scopeSensitivity, 12);
}

namespace {
// The handlers are plain functions and cannot capture, so they reach the test's list through this
// pointer, which must be set before either event is raised.
std::vector<std::string>* journal = nullptr;
void NextRequested() { journal->push_back("GameNextMissionRequested"); }
void HomeScene() { journal->push_back("GameLoadHomeScene"); }
}  // namespace

TEST_F(Panels, NextMissionHidesCompleteAtOnceThenAsksForTheNextMissionAndHome) {
  std::vector<std::string> calls;
  journal = &calls;
  subscriptions.Add(Events::GameNextMissionRequested, &NextRequested);
  subscriptions.Add(Events::GameLoadHomeScene, &HomeScene);
  Raise(Events::GameCompleted);
  engine::LogCapture log;
  complete->OnNextMission();
  EXPECT_FALSE(complete->gameObject()->ActiveSelf());
  EXPECT_EQ(log.Count("NextMissionCalled"), 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"GameNextMissionRequested", "GameLoadHomeScene"}));
}

TEST_F(Panels, ReviveRunsOutAfterFiveRealSecondsUnlessTaken) {
  int finished = 0, revived = 0;
  // The handlers become plain function pointers, which rules out captures; these statics carry the
  // counters' addresses and are set anew on each run.
  static int* f;
  static int* r;
  f = &finished;
  r = &revived;
  auto onFinished = +[] { ++*f; };
  auto onRevive = +[] { ++*r; };
  subscriptions.Add(Events::GameFinished, onFinished);
  subscriptions.Add(Events::GamePlayerReviveRequested, onRevive);
  Clock().SetTimeScale(0);  // the wait counts real time
  Raise(Events::GameWaitForRevive);
  Seconds(5.1f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(revive->gameObject()->ActiveSelf());

  // Reviving cancels the second wait: 6 s is past the limit, yet finished stays at the 1 from the
  // first round.
  Raise(Events::GameWaitForRevive);
  revive->ReviveThePlayer();
  Seconds(6);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(revived, 1);
}
