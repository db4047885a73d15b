// The window loses focus in the middle of a fire fight: the mission pauses itself, nobody gets
// hurt while the player is away, and coming back leaves the choice to resume to the player.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/mission/GameManager.h"
#include "game/player/PlayerBehaviour.h"
#include "tests/support/GameSession.h"

namespace {

using namespace engine;
using Warden::GameManager;
using Warden::PlayerBehaviour;

// The city's first mission as the application runs it: the auto-loaded objects turn the
// platform's notifications into the game's events.
struct FocusLoss : Warden::test::GameSession, ::testing::Test {
  LogCapture log;

  FocusLoss() {
    Boot(true);
    LoadMission(0, 0);
    Frames(1);
  }
  /// What the window driver does when the window loses or regains the focus.
  void Focus(bool focus) {
    if (!focus) engine->GetService<Input>().Feed().ReleaseAll();
    engine->NotifyFocus(focus);
  }
  bool PauseShown() {
    GameObject* panels = engine->Find("Panels Canvas");
    Transform* pause = panels ? panels->transform()->Find("Pause") : nullptr;
    return pause && pause->gameObject()->ActiveSelf();
  }
};

TEST_F(FocusLoss, PausesTheMissionAndNothingResumesWhenTheFocusReturns) {
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  ASSERT_NE(player, nullptr);
  const Vector3 at = player->transform()->Position();
  const Vector3 ahead = player->transform()->Forward();
  engine->Instantiate(*PrefabRegistry::Find("_Enemies/Rifleman"), at + ahead * 12.0f,
                      Mathf::LookRotation(-ahead, Vector3(0, 1, 0)));
  for (int i = 0; i < 20 * 60 && player->hp == player->GetMaxHP(); ++i) Frames(1);
  ASSERT_LT(player->hp, player->GetMaxHP()) << "the soldier never opened fire";
  Frames(10);  // his next rounds are on their way

  Focus(false);
  Frames(1);
  EXPECT_TRUE(GameManager::IsGamePaused());
  EXPECT_TRUE(PauseShown());
  const float hp = player->hp;
  Seconds(5);
  EXPECT_EQ(player->hp, hp) << "hurt while the window was away";

  Focus(true);
  Seconds(2);
  EXPECT_TRUE(GameManager::IsGamePaused()) << "resumed by itself";
  EXPECT_EQ(engine->GetTime().TimeScale(), 0);
  EXPECT_TRUE(PauseShown());
  EXPECT_EQ(player->hp, hp);
  std::set<std::string> complaints;  // once each: a fault repeated every frame is one fault
  for (const LogEntry& e : log.Entries())
    if (e.level != LogLevel::Info) complaints.insert(e.tag + ": " + e.message);
  for (const std::string& c : complaints) ADD_FAILURE() << c;
}

}  // namespace
