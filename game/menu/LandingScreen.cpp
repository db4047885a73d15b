#include "game/menu/LandingScreen.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Events.h"
#include "game/menu/MenuObjects.h"
#include "game/mission/GameManager.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;
using Clip = SoundManager::ClipName;

void LandingScreen::Subscribe() {
  subscriptions.Add(Events::SceneLoaded, this, &LandingScreen::Show);
  subscriptions.Add(Events::RequestLandingScreen, this, &LandingScreen::Show);
}

void LandingScreen::OnStartShowing() {
  // The screen must never dim here; SDL keeps the screen saver off while the game runs, so
  // there is no call to make.
  if (engine::PreferenceStore::Current().HasKey("nickname"))
    RouteReturningPlayer();
  else
    StartFirstRun();
}

void LandingScreen::RouteReturningPlayer() {
  isFirstTimeTutCheck = false;
  MenuObjects::SetActive(topBarHolder, true);
  engine::Log::Info("LandingScreen", "in after time");
  MenuObjects::SetActive(cutsceneHolder, false);
  if (!GameManager::IsNextLevelRequested())
    Events::RequestMenu.Call();
  else if (!GameManager::IsNextMapRequested())
    Events::RequestMisions.Call();
  else
    Events::RequestMenuLocation.Call();
  Hide();
}

void LandingScreen::StartFirstRun() {
  // Until a nickname is stored every arrival here is a first run; the opening values are written
  // only where none is stored yet, so missions won meanwhile are not taken back.
  auto& store = engine::PreferenceStore::Current();
  for (const auto& [key, value] : {std::pair{"FinalTheme", 3}, {"Theme0FLevel", 0}, {"Theme1FLevel", 0},
                                   {"Theme2FLevel", 0}, {"Theme3FLevel", 0}})
    if (!store.HasKey(key)) store.SetInt(key, value);
  MenuObjects::SetActive(topBarHolder, false);
  engine::Log::Info("LandingScreen", "in first time");
  isFirstTimeTutCheck = true;
  StopRoutine(_autoStart);
  _autoStart = StartRoutine(StartFromMenu());
  MenuObjects::SetActive(cutsceneHolder, true);
}

void LandingScreen::OnPlay() {
  // Play pressed just before the automatic start must not leave a second start pending.
  StopRoutine(_autoStart);
  SoundManager::PlayClip(Clip::ClickBtnSound);
  MenuObjects::Play(animator, "LandingOutAnim");
  DelayAction(
      1.5f,
      [this] {
        MenuObjects::SetActive(cutsceneHolder, false);
        Hide();
        Events::RequestMenu.Call();
        MenuObjects::SetActive(topBarHolder, true);
      },
      true);
}

engine::Routine LandingScreen::StartFromMenu() {
  co_await engine::Seconds{AutoStartSeconds};
  _autoStart = {};  // OnPlay must not stop the routine it runs in
  OnPlay();
}

}  // namespace Warden
