/*
 * Offers a refill when ammunition runs out and freezes play behind the panel. The event lists open
 * and close it, a delayed action starts the freeze, and the buttons end in a refill request, a
 * trip home or a plain close.
 */
#include "game/mission/AmmoRefill.h"

#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "game/ads/AdsController.h"
#include "game/core/Events.h"
#include "game/mission/GameManager.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Corvid::Events;
using Clip = SoundManager::ClipName;

namespace {
Corvid::Event<>* const kShow[] = {&Events::GameOutOfAmmo};
Corvid::Event<>* const kHide[] = {&Events::GameVictory, &Events::GameDefeat, &Events::GameWaitForRevive,
                                  &Events::GameCompleted, &Events::GameLoadHomeScene, &Events::GameReplay};
}  // namespace

MissionPanel::EventList AmmoRefill::ShowEvents() const { return kShow; }
MissionPanel::EventList AmmoRefill::HideEvents() const { return kHide; }

void AmmoRefill::OnStartShowing() {
  SoundManager::PlayClip(Clip::OutOfAmmoSound);
  // The wait belongs to this panel, so closing it first cancels the freeze.
  DelayAction(
      1, [this] { HoldTime(true); }, true);
  SoundManager::PlayClip(Clip::PanelEnableSound);
}

void AmmoRefill::HoldTime(bool hold) {
  // Without a GameManager the time scale is set directly, to 0 or 1, and no pause is taken into
  // account.
  if (auto* manager = GetEngine().FindObjectOfType<GameManager>())
    manager->HoldTime(hold);
  else
    GetTime().SetTimeScale(hold ? 0 : 1);
}

void AmmoRefill::GetTheAmmoRefill() {
  SoundManager::PlayClip(Clip::ClickBtnSound);
  // With no video ready the panel stays open, so the player can try again or close it.
  if (!AdsController::IsRewardedAdLoaded()) return;
  if (auto* manager = GetEngine().FindObjectOfType<GameManager>()) manager->AdAmmoRefillReq();
  // No HoldTime(false) here, unlike OnPanelClose: play must not resume under the video.
  Deactivate();
}

void AmmoRefill::OnLoadHome() { ClickAndRaise(Events::GameLoadHomeSceneRequested); }

void AmmoRefill::OnPanelClose() {
  SoundManager::PlayClip(Clip::CloseBtnSound);
  Deactivate();
  HoldTime(false);
}

}  // namespace Warden
