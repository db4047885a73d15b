#pragma once
// Puts the cross-promotion full page over the completion panel, at most once every few completed
// missions; the count is kept in the preference store so the cap holds from one run to the next.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Subscriptions.h"

namespace Warden {

class SelfAdsCompletionPage : public engine::Behaviour {
 public:
  /// Preference key (int): missions completed since the full page was last shown.
  static constexpr const char* MissionsKey = "PromoMissionsSincePage";
  /// The full page shows on a completion when at least this many missions were completed since
  /// it last showed (this one included).
  static constexpr int MissionsPerPage = 3;

  /// The scene's full-page slot (the one its SelfAdsLoader hands over); hidden until shown here.
  engine::Ref<engine::GameObject> page;

  void OnEnable() override;
  void OnDisable() override;
  /// Counts the mission and shows the page when it is due and its picture is ready.
  void OnGameCompleted();

 private:
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
