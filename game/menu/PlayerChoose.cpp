/*
 * Shows one playable character at a time and sells or equips it through the flow inherited from
 * ShopPanel. The overrides tell that base how many items there are, which key holds an item's
 * bought state and which marker shows it as locked. playerIndex ties the steps together: showing
 * the panel reads it from storage, a selection changes it, and buying and equipping act on it.
 */
#include "game/menu/PlayerChoose.h"

#include <algorithm>

#include "game/core/Events.h"
#include "game/menu/MenuObjects.h"
#include "game/menu/SimpleRotator.h"
#include "game/menu/StoredIndex.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/SoundManager.h"
#include "game/mission/StatusKeys.h"

namespace Warden {

using Corvid::Events;
using Clip = SoundManager::ClipName;

void PlayerChoose::Subscribe() { subscriptions.Add(Events::RequestMenuPlayers, this, &PlayerChoose::Show); }

// The shortest list sets the count, so an index below it is valid in all three: 5 models, 5 names
// and 4 prices give 4 items.
int PlayerChoose::ItemCount() const {
  return static_cast<int>(std::min({player.size(), playerNamesArr.size(), playerPricesArr.size()}));
}

std::string PlayerChoose::StatusKey(int n) const { return StatusKeys::PlayerStatus(n); }

engine::Ref<engine::GameObject> PlayerChoose::LockMarker(int n) const {
  return n >= 0 && n < static_cast<int>(playersLockImgs.size()) ? playersLockImgs[static_cast<size_t>(n)]
                                                                : engine::Ref<engine::GameObject>();
}

void PlayerChoose::HoldStill() {
  SetTurntableSpeed(0);
  if (rotator) rotator->ResetEulerPos();
}

void PlayerChoose::OnStartShowing() {
  SoundManager::PlayClip(Clip::GunSelectionBGMusic);
  if (playerUnlockEffect) playerUnlockEffect->Stop();
  playerIndex = StoredIndex::Read(SaveLoad::PlayerTagKey, ItemCount());
  MenuObjects::SetActive(playerSelHolder, true);
  DelayAction(
      0.2f, [this] { HoldStill(); }, true);
  DelayAction(
      0.5f, [this] { MenuObjects::Play(animator, "PlayerSelcCompoIn"); }, true);
  // RefreshAll leaves the shared controls on an item of its own choosing, so ShowState has to come
  // after it to put them on the chosen character.
  RefreshAll("first time locked");
  UpdateDisplay();
  ShowState(playerIndex);
}

void PlayerChoose::UpdateDisplay() {
  if (playerIndex < 0 || playerIndex >= ItemCount()) return;
  if (nameText) nameText->SetText(playerNamesArr[static_cast<size_t>(playerIndex)]);
  if (priceText) priceText->SetText(std::to_string(playerPricesArr[static_cast<size_t>(playerIndex)]));
  for (size_t i = 0; i < player.size(); ++i) MenuObjects::SetActive(player[i], static_cast<int>(i) == playerIndex);
}

void PlayerChoose::OnPlayerSelection(int index) {
  SoundManager::PlayClip(Clip::ClickBtnSound);
  SetTurntableSpeed(15);
  DelayAction(
      0.4f,
      [this, index] {
        // The index changes only once the delay ends, so until then a purchase still applies to
        // the character on screen.
        playerIndex = index;
        UpdateDisplay();
        HoldStill();
        ShowState(index);
      },
      true);
}

void PlayerChoose::OnUnlock() {
  if (playerIndex < 0 || playerIndex >= ItemCount()) return;
  Buy(playerIndex, playerPricesArr[static_cast<size_t>(playerIndex)], playerUnlockEffect, 3, "outOfCoinsAnim");
}

void PlayerChoose::OnEquip() {
  Leave("PlayerSelcCompoOut", Clip::StartBtnSound, playerSelHolder, [this] { SaveLoad::SetPlayerIndex(playerIndex); });
}

void PlayerChoose::OnBack() { Leave("PlayerSelcCompoOut", Clip::CloseBtnSound, playerSelHolder, {}); }

}  // namespace Warden
