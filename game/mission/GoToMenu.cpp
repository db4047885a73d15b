/*
 * Calls the landing screen's OnPlay through one helper, on enabling and again after a wait; with
 * no landing screen a call does nothing.
 */
#include "game/mission/GoToMenu.h"

#include "engine/core/Engine.h"
#include "game/menu/LandingScreen.h"

namespace Warden {

void GoToMenu::Play() {
  if (auto* landing = GetEngine().FindObjectOfType<LandingScreen>(true)) landing->OnPlay();
}

void GoToMenu::OnEnable() { Play(); }

void GoToMenu::Start() { StartRoutine(PlayAgain()); }

engine::Routine GoToMenu::PlayAgain() {
  co_await engine::Seconds{55};
  Play();
}

}  // namespace Warden
