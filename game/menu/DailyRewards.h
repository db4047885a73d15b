#pragma once
// The daily-rewards component: a ladder of seven coin rewards, one claim per local calendar day,
// the streak starting over after a missed day. Its state lives in the preference store under
// "DailyRewardsLastDay" (the local day number of the last claim) and "DailyRewardsStreak" (days
// claimed in the running streak). It also drives its own presentation: one label per day and a
// claim button.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Base.h"

namespace Warden {

/// One day's reward as the component reports it.
struct DailyRewardValue {
  /// What the amount counts ("coins").
  std::string unit;
  /// How many.
  int amount = 0;
};

class DailyRewards : public Corvid::Base {
 public:
  static constexpr const char* LastDayKey = "DailyRewardsLastDay";
  static constexpr const char* StreakKey = "DailyRewardsStreak";

  /// The scene's component; null when there is none.
  static inline engine::Ref<DailyRewards> instance;

  /// Coins per day of the ladder, day 1 first.
  std::vector<int> rewards{100, 150, 200, 300, 400, 500, 1000};
  /// Unit text of every reward.
  std::string unit = "coins";
  /// Today's local calendar day as a day count (days since 1970-01-01 in local time); tests replace it.
  std::function<int()> today = LocalDayNumber;

  /// Raised once per claim with the claimed day's index (0 = day 1).
  engine::Notification<int> onClaimPrize;

  /// Presentation: one label per day and the claim button (all optional).
  std::vector<engine::Ref<engine::Text>> dayLabels;
  engine::Ref<engine::Button> claimButton;

  /// The reward of day `day` (clamped into the ladder).
  DailyRewardValue GetReward(int day) const;
  /// Index of the day that can be claimed today, or −1 when today's reward was claimed.
  int ClaimableDay() const;
  /// Claims today's reward: stores the new state and raises onClaimPrize; false when already claimed.
  bool Claim();
  /// Refreshes the day labels and the claim button, which reads "CLAIMED" and greys out once
  /// today's reward is taken.
  void Refresh();

  /// Registers as the instance.
  void Awake() override;
  /// Wires the claim button, which the scene builds after this component.
  void Start() override;
  void OnEnable() override;

  /// The local calendar day of the system clock as a day count.
  static int LocalDayNumber();

 private:
  void ShowClaimButton(bool claimable);

  engine::Color _claimColor{1, 1, 1, 1};  // the button's own colour, shown while a claim is open
  /// Days claimed in the streak that is still running today (0 after a missed day).
  int RunningStreak() const;
};

}  // namespace Warden
