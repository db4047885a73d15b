/*
 * Runs the soldier from waypoint to waypoint, pausing at each for its WaitTime, until one of the
 * player checks calls it away. Arrive stops the agent, selects the next waypoint and schedules
 * Move to set off again. The route must hold at least one waypoint, since its entries are indexed
 * directly and its size is a divisor.
 */
#include "game/opponents/EnemyStates/PatrolState.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/OpponentMotion.h"

namespace Warden::EnemyStates {
namespace {

// A waypoint without a destination point counts as where the soldier stands.
engine::Vector3 WaypointPosition(const EnemyBehaviour& host, int index) {
  const engine::Transform* point = host.PatrollingSettings.Waypoints[index].Destination.Get();
  return point ? point->Position() : host.transform()->Position();
}

}  // namespace

void PatrolState::OnEnter() {
  engine::NavMeshAgent* agent = host.Agent();
  agent->Speed = EnemyBehaviour::MaxRunSpeed;
  agent->Acceleration = EnemyBehaviour::MaxRunAcceleration;
  // destinationIndex is not reset here, so a resumed patrol heads for the waypoint it was making
  // for.
  agent->SetDestination(WaypointPosition(host, destinationIndex));
  Move();
}

// A pending wait would otherwise call Move and set the agent running inside the next state.
void PatrolState::OnExit() { host.KillSequence(WaitSequenceID); }

void PatrolState::OnUpdate() {
  host.LookAtLerp(host.Agent()->SteeringTarget(), OpponentMotion::LookRate);
  if (host.CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
  else if (host.CanChangeStateToChase())
    host.ChangeState(host.chaseState.get());
  else if (host.CanChangeStateToSearch())
    host.ChangeState(host.searchState.get());
  else if (IsNearDestination())
    Arrive();
}

void PatrolState::Move() {
  host.ResumeNavMeshAgent();
  host.SetForwardAnimatorParameter(1);
  host.SetStrafeAnimatorParameter(0);
}

void PatrolState::Stop() {
  host.StopNavMeshAgent();
  host.SetForwardAnimatorParameter(0);
}

bool PatrolState::IsNearDestination() const {
  return glm::distance(host.Agent()->Destination(), host.transform()->Position()) < MinStopDistance;
}

void PatrolState::Arrive() {
  const auto& waypoints = host.PatrollingSettings.Waypoints;
  // Read before the index advances, because the pause belongs to the waypoint just reached.
  const float wait = waypoints[destinationIndex].WaitTime;
  destinationIndex = (destinationIndex + 1) % static_cast<int>(waypoints.size());
  Stop();
  // Setting the next goal before the pause keeps IsNearDestination from reporting the same arrival
  // each frame, provided that goal is at least MinStopDistance away.
  host.Agent()->SetDestination(WaypointPosition(host, destinationIndex));
  MoveAfterTime(wait);
}

void PatrolState::MoveAfterTime(float wait) {
  // A newer wait replaces an older one (a route of one point arrives every frame).
  host.KillSequence(WaitSequenceID);
  host.Sequence().AppendInterval(wait).AppendCallback([this] { Move(); }).SetId(WaitSequenceID);
}

}  // namespace Warden::EnemyStates
