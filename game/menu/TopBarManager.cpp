/*
 * Keeps the menu's top bar in step with the stored profile, the coin balance and the state of
 * rewarded ads. Profile data is read again on each refresh, while ad readiness is polled every
 * frame. Coin changes are booked through CoinBalance, and a CoinCounter routine then animates the
 * text, so the number on screen can trail the stored one.
 */
#include "game/menu/TopBarManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/ads/AdsController.h"
#include "game/core/Events.h"
#include "game/menu/CoinCounter.h"
#include "game/menu/MenuObjects.h"
#include "game/menu/StoredIndex.h"
#include "game/mission/CoinBalance.h"
#include "game/mission/SaveLoad.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Clip = SoundManager::ClipName;

namespace {
int TotalCoins() { return CoinBalance::Read(); }

}  // namespace

void TopBarManager::Awake() { UpdateUserProfile(); }

void TopBarManager::Start() {
  DelayAction(
      0.5f,
      [this] {
        if (animator) animator->SetEnabled(true);
      },
      true);
  StartRoutine(CoinCounter::Count(GetTime(), 0, TotalCoins(), 1.5f, 0.7f, totalCoinsText));
}

void TopBarManager::LateUpdate() {
  const bool ready = AdsController::IsRewardedAdLoaded();
  MenuObjects::SetActive(watchAdTopBtn, ready);
  MenuObjects::SetActive(watchAdMenuBtn, ready);
}

void TopBarManager::UpdateUserProfile() {
  const bool named = engine::PreferenceStore::Current().HasKey(SaveLoad::PlayerNicknamKey);
  if (usernameText) usernameText->SetText(named ? SaveLoad::PlayerNickname() : "Bot");
  if (!avatarHolder || avatarsArr.empty()) return;
  // StoredIndex keeps the avatar within avatarsArr, whose emptiness was ruled out above, so the
  // lookup below cannot run past the end.
  const int avatar = named ? StoredIndex::Read(SaveLoad::PlayerAvatarKey, static_cast<int>(avatarsArr.size())) : 0;
  avatarHolder->SetSprite(avatarsArr[static_cast<size_t>(avatar)]);
}

void TopBarManager::UpdateTotalCoins() {
  StartRoutine(CoinCounter::Count(GetTime(), 0, TotalCoins(), 0.5f, 0.7f, totalCoinsText));
}

void TopBarManager::GrantFreeCoinsByAd(int amount, int adCounter) {
  if (adCounter != 0) {
    // The label grows by 100 per step: adCounter 1 shows 200 and 2 shows 300. It is independent of
    // `amount`, which is what gets credited now.
    const std::string label = std::to_string(adCounter * 100 + 100);
    if (coinsAmountTopBarText) coinsAmountTopBarText->SetText(label);
    if (coinsAmountMenuText) coinsAmountMenuText->SetText(label);
  }
  // Read before Add books the payout, otherwise the count would start at its own end value.
  const int old = TotalCoins();
  // Add runs while the arguments are evaluated, so the coins are stored before the animation
  // starts and do not depend on it finishing.
  StartRoutine(CoinCounter::Count(GetTime(), old, CoinBalance::Add(amount), 0.5f, 1, totalCoinsText, true));
}

void TopBarManager::WatchAdCoins() {
  SoundManager::PlayClip(Clip::ClickBtnSound);
  if (AdsController* ads = AdsController::Instance.Get()) ads->ShowRewardedAd(1);
}

void TopBarManager::OnProfile() {
  UpdateUserProfile();
  SoundManager::PlayClip(Clip::ClickBtnSound);
  Corvid::Events::RequestMenuProfile.Call();
  SoundManager::PlayClip(Clip::PanelMoveSound);
}

}  // namespace Warden
