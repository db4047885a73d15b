/*
 * Carries the shop flow shared by the derived panels, which supply the item count, status keys and
 * lock markers. Bought state lives in the preference store, not in the panel, and ShowControls
 * turns it into what the player sees. Buy changes coins and state together and then updates the
 * controls, while Leave plays the exit and finishes the work after a delay. RefreshAll should be
 * followed by ShowState for the item on display.
 */
#include "game/menu/ShopPanel.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "game/core/Events.h"
#include "game/menu/MenuObjects.h"
#include "game/menu/SimpleRotator.h"
#include "game/menu/TopBarManager.h"
#include "game/mission/CoinBalance.h"
#include "game/mission/SoundManager.h"

namespace Warden {

using Clip = SoundManager::ClipName;

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

// Only a stored 1 counts as bought; any other number reads as locked.
bool ShopPanel::IsBought(int n) const { return Store().GetInt(StatusKey(n)) == 1; }

void ShopPanel::ShowControls(int n, bool bought) {
  if (shortfallText) shortfallText->SetText("");
  if (engine::Button* buy = unlockBtn.Get()) {
    // The button object itself stays active; only its image and first child are switched, and
    // either may be absent.
    if (auto* image = buy->GetComponent<engine::Image>()) image->SetEnabled(!bought);
    if (!buy->transform()->Children().empty()) buy->transform()->Children().front()->gameObject()->SetActive(!bought);
  }
  MenuObjects::SetActive(equipBtn, bought);
  MenuObjects::SetActive(lockedText, !bought);
  MenuObjects::SetActive(unlockedText, bought);
  MenuObjects::SetActive(LockMarker(n), !bought);
}

void ShopPanel::RefreshAll(std::string_view firstVisitLog) {
  const int count = ItemCount();
  // Item 0's key doubles as the first-visit mark. With three items the first visit stores 1, 0, 0,
  // and later visits find the key and leave stored purchases alone.
  if (!Store().HasKey(StatusKey(0))) {
    for (int n = 0; n < count; ++n) {
      Store().SetInt(StatusKey(n), n == 0 ? 1 : 0);
      MenuObjects::SetActive(LockMarker(n), n != 0);
      if (!firstVisitLog.empty()) engine::Log::Info("ShopPanel", firstVisitLog);
    }
    ShowControls(0, true);
    return;
  }
  for (int n = 0; n < count; ++n) {
    const bool bought = IsBought(n);
    engine::Log::Info("ShopPanel", bought ? "Unlocked" : "locked");
    // Each pass overwrites the shared controls, so only the lock markers keep a result per item.
    ShowControls(n, bought);
  }
}

void ShopPanel::ShowState(int n) {
  const bool bought = IsBought(n);
  engine::Log::Info("ShopPanel", bought ? "Unlocked" : "locked");
  ShowControls(n, bought);
}

void ShopPanel::Buy(int n, int price, const engine::Ref<engine::ParticleSystem>& effect, float effectSeconds,
                    std::string_view outOfCoinsState) {
  // The price and the unlock are one booking: both land or neither does.
  bool paid = false;
  Store().Transact([&] {
    paid = CoinBalance::Spend(price);
    if (paid) Store().SetInt(StatusKey(n), 1);
  });
  if (!paid) {
    SoundManager::PlayClip(Clip::ClickBtnSound);
    MenuObjects::Play(animator, outOfCoinsState);
    // With a price of 500 and a balance of 150 the player reads that 350 more are needed.
    ShowShortfall(price - CoinBalance::Read());
    return;
  }
  if (engine::ParticleSystem* particles = effect.Get()) {
    particles->gameObject()->SetActive(true);
    // Stopping first lets a second purchase restart an effect that is still playing.
    particles->Stop();
    particles->Play();
    DelayAction(
        effectSeconds,
        [effect] {
          if (effect) effect->gameObject()->SetActive(false);
        },
        true);
  }
  SoundManager::PlayClip(Clip::StartBtnSound);
  engine::Log::Info("ShopPanel", "Play unlock effect here");
  ShowControls(n, true);
  if (topBar) topBar->UpdateTotalCoins();
}

void ShopPanel::ShowShortfall(int missing) {
  if (!shortfallText) return;
  shortfallText->SetText(fmt::format("Not enough coins: {} more needed", missing));
  // Each refusal takes a number, and a timer clears the text only if its number is still the
  // latest. With refusals at 0 s and 1 s, the first timer at 2.5 s finds 2 instead of 1 and does
  // nothing; the second clears the text at 3.5 s.
  const int shown = ++_shortfallShown;
  DelayAction(
      ShortfallSeconds,
      [this, shown] {
        if (shown == _shortfallShown && shortfallText) shortfallText->SetText("");
      },
      true);
}

void ShopPanel::SetTurntableSpeed(float speed) {
  if (rotator) rotator->speedRot = speed;
}

void ShopPanel::Leave(std::string_view outState, SoundManager::ClipName sound,
                      const engine::Ref<engine::GameObject>& stage, std::function<void()> store) {
  MenuObjects::Play(animator, outState);
  SoundManager::PlayClip(sound);
  SoundManager::PlayClip(Clip::LandingScreenMusic);
  DelayAction(
      1,
      [this, stage, store = std::move(store)] {
        Corvid::Events::RequestMenu.Call();
        if (store) store();
        MenuObjects::SetActive(stage, false);
        Hide();
      },
      true);
}

}  // namespace Warden
