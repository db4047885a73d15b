/*
 * Picks the screen the menu scene opens with and pays out claimed daily rewards. isFirstTime is
 * static and so outlives the manager: the first enable in a process raises RequestLandingScreen,
 * later ones RequestMisions. OnEnable and OnDisable pair up around _claimSubscription, the handle
 * needed to leave the claim notification.
 */
#include "game/menu/MenuManager.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Events.h"
#include "game/menu/DailyRewards.h"
#include "game/menu/TopBarManager.h"
#include "game/mission/CoinBalance.h"
#include "game/mission/SaveLoad.h"

namespace Warden {

using Corvid::Events;

void MenuManager::OnEnable() {
  if (DailyRewards* rewards = DailyRewards::instance.Get())
    _claimSubscription = rewards->onClaimPrize.Subscribe(this, [this](int day) { OnClaimPrizeDailyRewards(day); });
  if (isFirstTime) {
    isFirstTime = false;
    SaveLoad::DefaultAutoShootOn();
    Events::RequestLandingScreen.Call();
  } else {
    Events::RequestMisions.Call();
  }
}

void MenuManager::OnDisable() {
  if (DailyRewards* rewards = DailyRewards::instance.Get()) rewards->onClaimPrize.Unsubscribe(_claimSubscription);
  _claimSubscription = 0;
}

void MenuManager::OnClaimPrizeDailyRewards(int day) {
  // Without a DailyRewards instance a default reward stands in, so the steps below need no check
  // of their own.
  const DailyRewardValue reward = DailyRewards::instance ? DailyRewards::instance->GetReward(day) : DailyRewardValue{};
  engine::Log::Info("MenuManager", fmt::format("{} {}", reward.unit, reward.amount));
  CoinBalance::Add(reward.amount);
  engine::PreferenceStore::Current().Flush();
  if (auto* topBar = GetEngine().FindObjectOfType<TopBarManager>(true)) topBar->UpdateTotalCoins();
}

void MenuManager::SelectLevel(int levelNo) {
  engine::PreferenceStore::Current().SetInt("CurLevel", levelNo);
  Events::RequestMenuDownloading.Call(1);
}

}  // namespace Warden
