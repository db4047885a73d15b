#pragma once
// Walks the waypoints in order, waiting at each, until the player is noticed.
#include <string_view>

#include "engine/core/Math.h"
#include "game/opponents/OpponentState.h"

namespace Warden::OpponentStates {

template <class Host>
class PatrolState : public OpponentState<Host> {
 public:
  using OpponentState<Host>::OpponentState;
  /// Within this distance of its destination an opponent has arrived, units.
  static constexpr float MinStopDistance = 1.0f;
  /// Name of the wait sequence at a waypoint.
  static constexpr std::string_view WaitSequenceID = "patrol";
  /// The waypoint walked to; kept across leaving and re-entering.
  int destinationIndex = 0;

  void OnEnter() override;
  void OnExit() override;
  void OnUpdate() override;
  /// Resume the agent and walk.
  void Move();
  /// Stop the agent and stand.
  void Stop();
  bool IsNearDestination() const;

 private:
  engine::Vector3 WaypointPosition(int index) const;
  void Arrive();
  void MoveAfterTime(float wait);
};

}  // namespace Warden::OpponentStates
