// A mission played as a person plays it: the real city scene with the desktop scheme, every
// button pressed by a mouse click on its rectangle, so a locked cursor or a frozen clock shows
// as a click that does nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "game/ads/AdsController.h"
#include "game/core/Events.h"
#include "game/hud/WeaponChoose.h"
#include "game/hud/WeaponChooseButton.h"
#include "game/hud/WeaponChooseDesktop.h"
#include "game/hud/WeaponChooseMobile.h"
#include "game/input/Touchpad.h"
#include "game/menu/LandingScreen.h"
#include "game/mission/GameManager.h"
#include "game/mission/Pause.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/player/BulletShell.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerBullet.h"
#include "game/player/PlayerWeapon.h"
#include "tests/support/GameSession.h"

using namespace Warden;
using Corvid::Events;
using engine::CursorLockMode;
using engine::KeyCode;
using engine::PreferenceStore;

namespace {

struct PlayFlow : test::GameSession, ::testing::Test {
  void SetUp() override { Start(false); }
  void TearDown() override {
    End();
    engine::Network::SetForcedOffline(false);
    LandingScreen::isFirstTimeTutCheck = false;
  }
  /// City level `level` (0: mission 1) with the gun `equipped` in the shop, by mouse and keys or
  /// by `touch`.
  int level = 0;
  std::string equipped;
  bool touch = false;

  /// The city mission; `online` lets the house-ad network fill videos, `hint` is a first run's.
  void Start(bool online, bool hint = false) {
    End();
    LandingScreen::isFirstTimeTutCheck = hint;
    engine::Network::SetForcedOnline(online);
    Store().SetString("Weapon", equipped);
    Boot(true);  // focus changes become ApplicationPaused
    engine->GetService<engine::Input>().SetMouseActsAsFinger(touch);
    LoadMission(0, level);
    Frames(1);
    // The level's soldiers stand down: these runs are about the panels, not the fight.
    for (EnemyBehaviour* soldier : engine->FindObjectsOfType<EnemyBehaviour>()) soldier->gameObject()->SetActive(false);
    Seconds(online ? 3 : 0.5f);
  }

  engine::InputFeed& Feed() { return engine->GetService<engine::Input>().Feed(); }
  void Press(KeyCode key) {
    Feed().KeyDown(key);
    Frames(1);
    Feed().KeyUp(key);
    Frames(1);
  }
  bool Locked() { return engine->GetService<engine::Input>().CursorLockState() == CursorLockMode::Locked; }
  int Scene() { return engine->Scenes().ActiveScene().BuildIndex(); }
  float TimeScale() { return engine->GetTime().TimeScale(); }
  engine::GameObject* Panel(const std::string& path) {
    engine::GameObject* root = engine->Find("Panels Canvas");
    engine::Transform* t = root ? root->transform()->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
  }
  bool Shown(const std::string& panel) {
    engine::GameObject* g = Panel(panel);
    return g && g->ActiveSelf();
  }
  /// The first button called `name` under the panel `panel`.
  engine::GameObject* ButtonOf(const std::string& panel, const std::string& name) {
    engine::GameObject* g = Panel(panel);
    if (!g) return nullptr;
    for (engine::Transform* t : g->GetComponentsInChildren<engine::Transform>(true))
      if (t->gameObject()->Name == name) return t->gameObject();
    return nullptr;
  }
  /// A mouse click in the middle of the button, through the devices as a person clicks.
  void Click(const std::string& panel, const std::string& name) {
    engine::GameObject* button = ButtonOf(panel, name);
    ASSERT_NE(button, nullptr) << panel << "/" << name;
    ASSERT_TRUE(button->ActiveInHierarchy()) << panel << "/" << name;
    engine::Canvas* canvas = button->GetComponentInParent<engine::Canvas>()->RootCanvas();
    canvas->UpdateLayout();
    const engine::Rect r = button->rectTransform()->CanvasRect();
    Feed().MouseMoveTo(canvas->CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2}));
    Frames(1);
    Feed().MouseButton(0, true);
    Frames(1);
    Feed().MouseButton(0, false);
    Frames(3);  // a panel leaves a frame or two after its button
  }
  void Kill() { PlayerBehaviour::instance->DecreaseHP(1e6f); }
  PlayerBehaviour* Player() { return PlayerBehaviour::instance.Get(); }
  PlayerWeapon* Held() { return Player()->CurrentWeaponBehaviour(); }
  /// The tags in the soldier's slots, empty slots left out.
  std::vector<std::string> Carried() {
    std::vector<std::string> tags;
    for (const auto& slot : Player()->weaponSettings.AllWeapons)
      if (slot) tags.push_back(slot->gameObject()->Tag());
    return tags;
  }
  /// Plays until `done` holds, at most `seconds`.
  bool Until(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) Frames(1);
    return done();
  }
  void Won() {
    Events::GameVictory.Call();
    Events::GameCompleteRequested.Call();
    ASSERT_TRUE(Until(3, [&] { return Shown("Complete"); }));
  }
};

}  // namespace

TEST_F(PlayFlow, TheCursorIsLockedOnlyWhileLivePlayHasTheView) {
  EXPECT_TRUE(Locked()) << "play";
  Press(KeyCode::Escape);
  EXPECT_FALSE(Locked()) << "pause";
  Click("Pause", "Resume");
  EXPECT_TRUE(Locked()) << "resumed";
  Events::GameOutOfAmmo.Call();
  Frames(1);
  EXPECT_FALSE(Locked()) << "ammunition offer";
  Click("AmmoRefill", "X");
  EXPECT_TRUE(Locked()) << "offer closed";
  Feed().KeyDown(KeyCode::P);
  Frames(1);
  EXPECT_FALSE(Locked()) << "weapon chooser held open";
  Feed().KeyUp(KeyCode::P);
  Frames(1);
  EXPECT_TRUE(Locked()) << "chooser closed";
}

// The two orders a new player met: both ended with dead Replay and Home buttons.
TEST_F(PlayFlow, DeathBehindTheHintOrUnderAnEarlyPauseLeavesTheResultButtonsWorking) {
  const std::function<void(PlayFlow&)> orders[] = {
      [](PlayFlow& t) {
        t.Start(false, true);
        ASSERT_TRUE(t.Until(2, [&] { return t.Shown("StartTutPanel"); }));
        t.Kill();
        t.Frames(1);
        t.Click("StartTutPanel", "Start");
        EXPECT_FALSE(t.Shown("StartTutPanel"));
      },
      [](PlayFlow& t) {
        t.Kill();
        t.Seconds(1);
        t.Press(KeyCode::Escape);
        EXPECT_FALSE(t.Shown("Pause")) << "nothing to pause once the soldier is down";
        EXPECT_FALSE(GameManager::IsGamePaused());
      },
  };
  for (const auto& order : orders) {
    Start(false);
    order(*this);
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Locked());
    ASSERT_TRUE(Until(9, [&] { return Shown("Finish"); }));
    EXPECT_FALSE(Locked());
    engine::Ref<engine::GameObject> mission(engine->Find("GameManager"));
    Click("Finish", "Replay");
    EXPECT_TRUE(Shown("Downloading")) << "Replay answered the click";
    ASSERT_TRUE(Until(2, [&] { return !mission && engine->Find("GameManager"); })) << "the scene reloaded";
  }
}

TEST_F(PlayFlow, NothingPausesOnceTheFightIsOver) {
  const std::pair<const char*, std::function<void(PlayFlow&)>> ends[] = {
      {"dead", [](PlayFlow& t) { t.Kill(); }},
      {"won", [](PlayFlow&) { Events::GameVictory.Call(); }},
      {"completed", [](PlayFlow& t) { t.Won(); }},
  };
  for (const auto& [end, reach] : ends) {
    Start(false);
    reach(*this);
    Frames(1);
    Press(KeyCode::Escape);
    engine->NotifyFocus(false);
    Frames(1);
    EXPECT_FALSE(GameManager::IsGamePaused()) << end;
    EXPECT_FALSE(Shown("Pause")) << end;
    EXPECT_GT(TimeScale(), 0) << end;
  }
}

// Next on the completion panel after Escape or a focus loss, and every way out of a pause.
TEST_F(PlayFlow, LeavingAPausedGameRunsTimeAndReachesTheScene) {
  const std::function<void(PlayFlow&)> pausers[] = {
      [](PlayFlow& t) { t.Press(KeyCode::Escape); },
      [](PlayFlow& t) {
        t.engine->NotifyFocus(false);
        t.Frames(1);
        t.engine->NotifyFocus(true);  // the click that comes back to the window
      },
  };
  for (const auto& pause : pausers) {
    Start(false);
    Won();
    pause(*this);
    Click("Complete", "Next");
    ASSERT_TRUE(Until(3, [&] { return Scene() == 0; })) << "hung on the loading panel";
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(GameManager::IsGamePaused());
  }
  const std::pair<const char*, int> exits[] = {{"Replay", 1}, {"Home", 0}};
  for (const auto& pause : pausers)
    for (const auto& [button, scene] : exits) {
      Start(false);
      pause(*this);
      ASSERT_TRUE(GameManager::IsGamePaused());
      Click("Pause", button);
      ASSERT_TRUE(Until(3, [&] { return Scene() == scene && !engine->Find("Panels Canvas/Downloading"); })) << button;
      EXPECT_EQ(TimeScale(), 1) << button;
      EXPECT_FALSE(GameManager::IsGamePaused()) << button;
    }
  Start(false);
  Press(KeyCode::Escape);
  Events::GameNextMissionRequested.Call();
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(GameManager::IsGamePaused());
}

TEST_F(PlayFlow, EscapeTogglesThePause) {
  Press(KeyCode::Escape);
  EXPECT_TRUE(Shown("Pause"));
  Press(KeyCode::Escape);
  EXPECT_FALSE(GameManager::IsGamePaused());
  EXPECT_EQ(TimeScale(), 1);
  Frames(1);
  EXPECT_FALSE(Shown("Pause"));
  EXPECT_TRUE(Locked());
}

// After the offer or a video the game is in the state the player sees.
TEST_F(PlayFlow, TheAmmunitionOfferAndItsVideoLeaveTimeAsTheScreenShowsIt) {
  Events::GameOutOfAmmo.Call();
  Seconds(1.2f);
  EXPECT_EQ(TimeScale(), 0) << "frozen behind the offer";
  Press(KeyCode::Escape);
  ASSERT_TRUE(Shown("Pause"));
  Click("AmmoRefill", "X");
  EXPECT_FALSE(Shown("AmmoRefill"));
  EXPECT_TRUE(Shown("Pause"));
  EXPECT_EQ(TimeScale(), 0) << "still paused under the pause panel";
  Click("Pause", "Resume");
  EXPECT_EQ(TimeScale(), 1);

  Start(true);
  ASSERT_TRUE(AdsController::IsRewardedAdLoaded());
  auto& network = engine->GetService<engine::AdNetwork>();
  Events::GameOutOfAmmo.Call();
  Seconds(1.2f);
  Click("AmmoRefill", "Refill (video)");
  ASSERT_NE(network.Playback(), nullptr);
  EXPECT_FALSE(Locked()) << "the video takes clicks";
  network.ClosePlayback();
  Frames(2);
  EXPECT_EQ(TimeScale(), 1) << "the skipped video left the mission frozen";
  EXPECT_FALSE(Shown("AmmoRefill"));
  EXPECT_TRUE(Locked());

  Won();
  engine->FindObjectOfType<GameManager>()->DoubleRewardReq();
  ASSERT_NE(network.Playback(), nullptr);
  network.ClosePlayback();
  Frames(2);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(Shown("Complete"));
  EXPECT_FALSE(Locked());
}

// The first mission of a run starts before the network has a video: the video buttons come up
// when one is ready and go when it is not.
TEST_F(PlayFlow, TheVideoButtonsFollowTheVideosReadiness) {
  Start(true);
  GameManager* manager = engine->FindObjectOfType<GameManager>();
  ASSERT_TRUE(AdsController::IsRewardedAdLoaded());
  EXPECT_TRUE(manager->AmmoRefillGPAdBtn->ActiveSelf());
  EXPECT_TRUE(manager->doubleRewardBtn->ActiveSelf());
  engine::Network::SetForcedOffline(true);
  Frames(1);
  EXPECT_FALSE(manager->AmmoRefillGPAdBtn->ActiveSelf());
  EXPECT_FALSE(manager->doubleRewardBtn->ActiveSelf());
  engine::Network::SetForcedOffline(false);
  Frames(1);
  EXPECT_TRUE(manager->AmmoRefillGPAdBtn->ActiveSelf());
  manager->DoubleRewardCallBack();
  Frames(1);
  EXPECT_FALSE(manager->doubleRewardBtn->ActiveSelf()) << "the double reward is paid once";
  EXPECT_TRUE(manager->AmmoRefillGPAdBtn->ActiveSelf());
}

TEST_F(PlayFlow, TheLastShotOfAFallenSoldierOffersNoAmmunition) {
  Start(true);
  ASSERT_TRUE(AdsController::IsRewardedAdLoaded());
  PlayerWeapon* gun = Held();
  gun->BulletsAmount = 0;
  gun->BulletsInMag = 1;
  Events::FireRequested.Call();
  Frames(2);
  ASSERT_EQ(gun->BulletsInMag, 0) << "the last round was not fired";
  Kill();
  Seconds(1.5f);
  EXPECT_FALSE(Shown("AmmoRefill")) << "an offer over the body holds the defeat";
  EXPECT_EQ(TimeScale(), 1);
}

// The shop means something: a mission hands out only the equipped gun and the free pistol.
TEST_F(PlayFlow, TheSoldierCarriesOnlyTheEquippedGunAndThePistol) {
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"", {"TT33"}}, {"TT33", {"TT33"}}, {"AK47", {"AK47", "TT33"}}};
  for (const auto& [tag, carried] : cases) {
    equipped = tag;
    Start(false);
    Seconds(1);
    EXPECT_EQ(Carried(), carried) << tag;
    const std::string inHands = Held()->gameObject()->Tag();
    EXPECT_EQ(inHands, carried.front()) << tag;
    for (KeyCode key : {KeyCode::Alpha3, KeyCode::Alpha5, KeyCode::Alpha9}) {
      Press(key);
      Seconds(1);
      ASSERT_NE(Held(), nullptr) << tag;
      EXPECT_EQ(Held()->gameObject()->Tag(), inHands) << tag << ": a digit handed out a gun never bought";
    }
    if (!*tag) continue;  // the menu's Play stores "TT33" before any mission
    // The chooser held open shows each gun carried once.
    Feed().KeyDown(KeyCode::P);
    Frames(2);
    auto* chooser = engine->FindObjectOfType<WeaponChooseDesktop>(true);
    ASSERT_TRUE(chooser && chooser->gameObject()->ActiveSelf()) << tag;
    const int first = chooser->buttons[0]->buttonID, second = chooser->buttons[1]->buttonID;
    EXPECT_EQ(first, 0) << tag;
    EXPECT_EQ(second, carried.size() > 1 ? 1 : -1) << tag;
    EXPECT_EQ(chooser->buttons[1]->textName->GetText(), carried.size() > 1 ? carried[1] : "") << tag;
    Feed().KeyUp(KeyCode::P);
    Frames(2);
  }
}

// City level 2 lays an MP5 by the road: taken up, aimed with, dropped, it stays where it should.
TEST_F(PlayFlow, OnlyTheWeaponInTheHandsSwaysAboutItsPlaceInTheHand) {
  level = 1;
  equipped = "AK47";
  Start(false);
  Player()->transform()->SetPosition({24.6f, 0.1f, 20.9f});
  ASSERT_TRUE(Until(2, [&] { return Carried().size() == 3; })) << "the MP5 was not picked up";
  Seconds(1.5f);  // drawn
  PlayerWeapon* mp5 = Held();
  ASSERT_EQ(mp5->gameObject()->Tag(), "MP5");
  const engine::Transform* hand = Player()->weaponSettings.GunHolderParentBone.Get();
  Events::AimActivateRequested.Call();
  for (int i = 0; i < 60; ++i) {
    Feed().MouseMove({3, 1});
    Frames(1);
  }
  ASSERT_TRUE(Player()->IsAiming);
  EXPECT_LT(glm::distance(mp5->transform()->Position(), hand->Position()), 0.6f) << "the weapon left the hand";
  const engine::Vector3 muzzle = mp5->BulletPosition->Position();
  Events::FireRequested.Call();
  Frames(1);
  auto bullets = engine->FindObjectsOfType<PlayerBullet>();
  ASSERT_FALSE(bullets.empty());
  // One frame of flight from the muzzle; a weapon swayed off its hand fired from tens of metres away.
  EXPECT_LT(glm::distance(bullets.back()->transform()->Position(), muzzle), 4.0f) << "the bullet left elsewhere";
  Events::AimActivateRequested.Call();
  Frames(2);

  Events::DropWeaponRequested.Call(Player()->CurrentWeaponIndex);
  Seconds(0.5f);
  const engine::Vector3 lying = mp5->transform()->Position();
  Press(KeyCode::Alpha1);
  Seconds(1.5f);
  ASSERT_EQ(Held()->gameObject()->Tag(), "AK47");
  Events::AimActivateRequested.Call();
  for (int i = 0; i < 60; ++i) {
    Feed().MouseMove({3, 1});
    Frames(1);
  }
  EXPECT_LT(glm::distance(mp5->transform()->Position(), lying), 1e-3f) << "the dropped weapon slid away";
}

// Every shot redraws the touch weapon bar: the count follows the gun, the gun in the hands is marked.
TEST_F(PlayFlow, FireRedrawsTheTouchWeaponBar) {
  touch = true;
  equipped = "TT33";
  Start(false);
  Seconds(1);
  auto* bar = engine->FindObjectOfType<WeaponChooseMobile>(true);
  ASSERT_TRUE(bar && bar->gameObject()->ActiveSelf());
  PlayerWeapon* gun = Held();
  for (int i = 0; i < 60; ++i) {
    Events::FireRequested.Call();
    Frames(1);
  }
  ASSERT_LT(gun->BulletsInMag, gun->MagCapacity) << "nothing was fired";
  EXPECT_EQ(bar->buttons[0]->textInfo->GetText(), std::to_string(gun->BulletsInMag + gun->BulletsAmount));
  EXPECT_EQ(bar->selectedButtonId, Player()->CurrentWeaponIndex) << "the gun in the hands is not marked";
}

// The pause panel's touch sliders take effect on the very next drag.
TEST_F(PlayFlow, ThePauseSlidersChangeTheDragSpeedAtOnce) {
  touch = true;
  equipped = "TT33";
  Start(false);
  auto* pad = engine->FindObjectOfType<Touchpad>();
  ASSERT_NE(pad, nullptr);
  engine::PointerEventData data;
  data.Delta = {100, 0};
  pad->OnPointerDown(data);  // a finger on the pad, dragging
  auto drag = [&] {
    pad->OnDrag(data);
    return pad->HorizontalValue();
  };
  EXPECT_FLOAT_EQ(drag(), 40);
  Events::GamePauseRequested.Call();
  auto* pause = engine->FindObjectOfType<Pause>();
  pause->OnTouchpadSensitivityChanged(80);
  EXPECT_FLOAT_EQ(drag(), 80);
  Events::PlayerAimActivated.Call();
  pause->OnTouchpadAimingSensitivityChanged(50);
  EXPECT_FLOAT_EQ(drag(), 50) << "the aiming slider, while aiming";
}

// A lost mission without a kill: every row reads 0, and what it earned stands apart from the balance.
TEST_F(PlayFlow, TheResultPanelShowsZerosAndTheEarningsApartFromTheBalance) {
  PreferenceStore::Current().SetInt("totalCoins", 100);
  GameManager::enemyKillCount = GameManager::headShotCount = 0;
  Kill();
  ASSERT_TRUE(Until(9, [&] { return Shown("Finish"); }));
  Seconds(6);  // the counters run
  GameManager& mission = *engine->FindObjectOfType<GameManager>();
  for (const auto& label : {mission.dEnemyKilled, mission.dHeadShot, mission.dMissionScore})
    EXPECT_EQ(label->GetText(), "0");
  EXPECT_EQ(mission.dTotal->GetText(), "100");
  EXPECT_EQ(mission.dMissionScore->transform()->Parent()->gameObject()->Name, "Coins earned");
  EXPECT_EQ(mission.dTotal->transform()->Parent()->gameObject()->Name, "Balance");
}

// The soldier carries a head bob on the scope view: it moves while he aims on the move, and only then.
TEST_F(PlayFlow, TheSoldierBobsTheScopeViewWhileAimingOnTheMove) {
  const engine::Transform* view = Player()->weaponSettings.ScopeHolderPos.Get();
  ASSERT_NE(view, nullptr);
  const float rest = view->LocalPosition().y;
  Feed().KeyDown(KeyCode::W);
  Frames(30);
  EXPECT_FLOAT_EQ(view->LocalPosition().y, rest) << "no bob without aiming";
  Player()->IsAiming = true;
  float furthest = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    furthest = std::max(furthest, std::abs(view->LocalPosition().y - rest));
  }
  Player()->IsAiming = false;
  Feed().KeyUp(KeyCode::W);
  EXPECT_GT(furthest, 0) << "the scope view never bobbed";
}

// A case leaves the gun once per shot, goes after its time, and the next burst throws the same cases.
TEST_F(PlayFlow, EveryShotThrowsOneCaseThatGoesAfterItsTime) {
  auto active = [&] { return engine->FindObjectsOfType<BulletShell>().size(); };
  auto all = [&] { return engine->FindObjectsOfType<BulletShell>(true).size(); };
  for (const char* gun : {"TT33", "AK47"}) {
    equipped = gun;
    Start(false);
    Seconds(1);
    ASSERT_EQ(Held()->gameObject()->Tag(), gun);
    EXPECT_EQ(all(), 0u) << gun << ": no case without a shot";
    auto burst = [&] {
      const int before = Held()->BulletsInMag;
      for (int i = 0; i < 30; ++i) {
        Events::FireRequested.Call();
        Frames(1);
      }
      Frames(2);
      return static_cast<std::size_t>(before - Held()->BulletsInMag);
    };
    const std::size_t shots = burst();
    ASSERT_GT(shots, 1u) << gun;
    EXPECT_EQ(active(), shots) << gun << ": one case per shot, not per frame";
    Seconds(BulletShell::LifeTime + 0.2f);
    EXPECT_EQ(active(), 0u) << gun << ": cases outlived their time";
    const std::size_t made = all();
    EXPECT_EQ(burst(), shots) << gun;
    EXPECT_EQ(active(), shots) << gun;
    EXPECT_EQ(all(), made) << gun << ": the second burst built new cases";
  }
}
