#pragma once
// Shoots while stepping left and right, reversing every strafeTime seconds.
#include <string_view>

#include "game/opponents/EnemyStates/AttackState.h"

namespace Warden::EnemyStates {

class StrafeAttackState : public AttackState {
 public:
  using AttackState::AttackState;
  /// −1 left, 1 right; the first flip makes it −1.
  float moveDirection = 1;
  /// Sideways speed, units per second.
  float strafeSpeed = 3;
  /// Seconds between reversals.
  float strafeTime = 0.8f;
  /// Name of the endless reversal sequence.
  static constexpr std::string_view attackMotionSequence = "at";

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;

 private:
  void MoveLeftRight();
};

}  // namespace Warden::EnemyStates
