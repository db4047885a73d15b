#pragma once
// Walks the waypoints in order, waiting at each, until the player is noticed.
#include <string_view>

#include "game/opponents/EnemyBehaviourState.h"

namespace Warden::EnemyStates {

class PatrolState : public EnemyBehaviourState {
 public:
  using EnemyBehaviourState::EnemyBehaviourState;
  /// Within this distance of its destination a soldier has arrived, units.
  static constexpr float MinStopDistance = 1.0f;
  /// Name of the wait sequence at a waypoint.
  static constexpr std::string_view WaitSequenceID = "patrol";
  /// The waypoint walked to; kept across leaving and re-entering.
  int destinationIndex = 0;

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  /// Resume the agent and blend to running.
  void Move();
  /// Stop the agent and blend to standing.
  void Stop();
  bool IsNearDestination() const;

 private:
  void Arrive();
  void MoveAfterTime(float wait);
};

}  // namespace Warden::EnemyStates
