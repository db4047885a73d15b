#pragma once
// Runs to where the player was heard until it is found or the spot is reached.
#include <string_view>

#include "engine/core/Math.h"
#include "game/opponents/OpponentState.h"

namespace Warden::OpponentStates {

template <class Host>
class SearchState : public OpponentState<Host> {
 public:
  using OpponentState<Host>::OpponentState;
  /// Within this distance of the remembered point the search ends, units.
  static constexpr float stopDistance = 0.5f;
  /// Seconds the attack condition must hold before attacking.
  static constexpr float timeToStop = 0.3f;
  /// The remembered target.
  engine::Vector3 playerPosition{0};
  /// Seconds left of the attack debounce.
  float expiredTimeToAttackState = timeToStop;

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  /// Remember the player's position and run there.
  void RecalculateDestination();
  bool CanChangeStateToIdle();
  /// The attack predicate, held continuously for timeToStop.
  bool CanChangeStateToAttack();
  /// Heard but not seen.
  bool IsNeedRecalculation();
};

}  // namespace Warden::OpponentStates
