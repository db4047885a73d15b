/*
 * Works out which reward is open from two stored numbers, the last claim's day and the streak,
 * compared with today's day number. Claim, Refresh and the button all rely on ClaimableDay, which
 * in turn uses RunningStreak. Nothing is cached, so each Refresh reads the store again and a new
 * day shows up at the next one.
 */
#include "game/menu/DailyRewards.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"

namespace Warden {

namespace {
engine::PreferenceStore& Store() { return engine::PreferenceStore::Current(); }
}  // namespace

int DailyRewards::LocalDayNumber() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  using namespace std::chrono;
  // tm_year counts from 1900 and tm_mon from 0. Going through the calendar date makes neighbouring
  // local days differ by exactly 1, even when a clock change makes a day shorter or longer.
  const year_month_day date{year{local.tm_year + 1900}, month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  return static_cast<int>(sys_days{date}.time_since_epoch().count());
}

DailyRewardValue DailyRewards::GetReward(int day) const {
  if (rewards.empty()) return {unit, 0};
  const int index = std::clamp(day, 0, static_cast<int>(rewards.size()) - 1);
  return {unit, rewards[static_cast<size_t>(index)]};
}

int DailyRewards::RunningStreak() const {
  if (!Store().HasKey(LastDayKey)) return 0;
  const int last = Store().GetInt(LastDayKey);
  const int now = today();
  // A claim yesterday (or today) keeps the streak; anything older, or a clock set back, restarts it.
  if (last != now && last != now - 1) return 0;
  // A negative stored streak counts as 0, which keeps the remainder in ClaimableDay from going
  // negative.
  return std::max(0, Store().GetInt(StreakKey));
}

int DailyRewards::ClaimableDay() const {
  if (Store().HasKey(LastDayKey) && Store().GetInt(LastDayKey) == today()) return -1;
  // An empty ladder counts as one day, avoiding a remainder by zero; GetReward then reports an
  // amount of 0.
  const int days = rewards.empty() ? 1 : static_cast<int>(rewards.size());
  // With seven rewards, a streak of 7 gives 7 % 7 = 0, so the ladder begins again at day 1.
  return RunningStreak() % days;
}

bool DailyRewards::Claim() {
  const int day = ClaimableDay();
  if (day < 0) return false;
  // The day is worked out before this write, which makes ClaimableDay return −1. Both writes
  // precede the event, so a listener that calls Claim again gets false.
  Store().SetInt(LastDayKey, today());
  Store().SetInt(StreakKey, day + 1);
  onClaimPrize.Raise(day);
  Refresh();
  return true;
}

void DailyRewards::Refresh() {
  const int claimable = ClaimableDay();
  // With day index 2 open, 0 and 1 read "claimed" and 2 reads "today". After that claim the streak
  // is 3, so all three read "claimed".
  const int claimed = claimable < 0 ? RunningStreak() : claimable;
  for (size_t i = 0; i < dayLabels.size(); ++i) {
    if (!dayLabels[i]) continue;
    const int day = static_cast<int>(i);
    const char* mark = day < claimed ? "claimed" : (day == claimable ? "today" : "");
    dayLabels[i]->SetText(fmt::format("Day {}\n<b>{}</b> {}\n{}", day + 1, GetReward(day).amount, unit, mark));
  }
  ShowClaimButton(claimable >= 0);
}

void DailyRewards::ShowClaimButton(bool claimable) {
  engine::Button* button = claimButton.Get();
  if (!button) return;
  button->SetInteractable(claimable);
  if (auto* image = button->GetComponent<engine::Image>())
    image->SetColor(claimable ? _claimColor : engine::Color{0.3f, 0.32f, 0.34f, 0.9f});
  if (auto* caption = button->GetComponentInChildren<engine::Text>(true))
    caption->SetText(claimable ? "<b>CLAIM</b>" : "<b>CLAIMED</b>");
}

void DailyRewards::Awake() { instance = this; }

void DailyRewards::Start() {
  // The scene builds the presentation after this component, so it is wired here, not at Awake.
  engine::Button* button = claimButton.Get();
  if (!button) return;
  // Read before Refresh, which may paint the button grey.
  if (auto* image = button->GetComponent<engine::Image>()) _claimColor = image->GetColor();
  button->onClick.Subscribe(this, [this] { Claim(); });
  Refresh();
}

void DailyRewards::OnEnable() { Refresh(); }

}  // namespace Warden
