/*
 * Supplies the layout and picture tests with a recipe for bringing up each menu screen. For every
 * row they make a new MenuSceneFixture, may set its prepare hook, call reach, and run the clock
 * for settle seconds before looking. Each reach boots the engine itself, and whatever it stores
 * goes in before that boot.
 */
#pragma once
// Every screen of the menu, each reached as a player reaches it, with the seconds it takes to arrive.
#include <functional>

#include "game/core/BaseButton.h"
#include "game/core/Events.h"
#include "game/menu/Menu.h"
#include "game/menu/MissionSelection.h"
#include "game/menu/Settings.h"
#include "game/menu/SettingsControls.h"
#include "tests/game/menu/MenuSceneFixture.h"

namespace menutest {

struct Screen {
  // Used in failure messages and picture file names; the layout test also looks for "loading" by
  // name to skip its wait.
  const char* name;
  std::function<void(MenuSceneFixture&)> reach;
  float settle;  // seconds to let the panel arrive
};

inline const Screen kScreens[] = {
    {"landing", [](MenuSceneFixture& f) { f.Start(); }, 1},
    {"menu", [](MenuSceneFixture& f) { f.StartAfterMission(false, false); }, 2.5f},
    {"maps", [](MenuSceneFixture& f) { f.StartAfterMission(true, true); }, 1},
    {"missions",
     [](MenuSceneFixture& f) {
       f.Store().SetInt("Theme0FLevel", 2);
       f.StartAfterMission(true, false);
     },
     3},
    {"new-gun",
     [](MenuSceneFixture& f) {
       // The coins must cover a weapon not yet bought, or no notice opens. It comes about 2
       // seconds after the panel, within the 3 allowed.
       f.Store().SetInt("totalCoins", 1800);
       f.Store().SetInt("WeaponStatus0", 1);
       f.StartAfterMission(true, false);
     },
     3},
    {"weapons",
     [](MenuSceneFixture& f) {
       f.Store().SetInt("totalCoins", 2600);
       f.StartAfterMission(false, false);
       f.Seconds(0.2f);
       f.Find<Warden::Menu>().OnGuns();
     },
     3},
    {"soldiers",
     [](MenuSceneFixture& f) {
       f.StartAfterMission(false, false);
       f.Seconds(0.2f);
       f.Find<Warden::Menu>().OnPlayers();
     },
     3},
    {"profile",
     [](MenuSceneFixture& f) {
       // Start stores no nickname, so the prompt follows: 1.5 seconds to leave the landing screen
       // and 3 more for the prompt make 4.5, under the 5 allowed.
       f.Start();
       f.Find<Warden::LandingScreen>().OnPlay();
     },
     5},
    {"settings",
     [](MenuSceneFixture& f) {
       f.StartAfterMission(false, false);
       f.Seconds(1.5f);
       f.Find<Warden::Menu>().OnSettings();
     },
     1},
    {"key-page",
     [](MenuSceneFixture& f) {
       f.StartAfterMission(false, false);
       f.Seconds(1.5f);
       f.Find<Warden::Menu>().OnSettings();
       f.Seconds(1);
       Warden::Settings& settings = f.Find<Warden::Settings>();
       settings.controls->transform()
           ->Find("Keys and buttons")
           ->GetComponentInChildren<Corvid::BaseButton>()
           ->OnPointerClick({});
     },
     0.2f},
    {"daily-reward",
     [](MenuSceneFixture& f) {
       f.StartAfterMission(false, false);
       f.Seconds(1.5f);
       Corvid::Events::RequestDailyReward.Call();
     },
     1},
    {"loading",
     [](MenuSceneFixture& f) {
       f.StartAfterMission(true, false);
       // Play is pressed once the mission panel is up; the wait after it is short because the
       // mission scene soon replaces this screen.
       f.Seconds(0.5f);
       f.Find<Warden::MissionSelection>().OnPlay();
     },
     0.3f},
};

}  // namespace menutest
