/*
 * Shows and hides the quit question with a sound for each step, and asks the engine to quit once
 * the player agrees.
 */
#include "game/menu/QuitConfirmation.h"

#include "engine/core/Engine.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Clip = SoundManager::ClipName;

void QuitConfirmation::Open() {
  SoundManager::PlayClip(Clip::PanelMoveSound);
  Show();
}

void QuitConfirmation::OnQuit() {
  SoundManager::PlayClip(Clip::ClickBtnSound);
  GetEngine().Quit();
}

void QuitConfirmation::OnStay() {
  SoundManager::PlayClip(Clip::CloseBtnSound);
  Hide();
}

// Reads the object's own active flag, so no separate open state has to be kept in step.
bool QuitConfirmation::IsOpen() const { return gameObject()->ActiveSelf(); }

}  // namespace Warden
