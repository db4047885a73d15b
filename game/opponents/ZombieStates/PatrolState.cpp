/*
 * Walks the zombie round its waypoints in a loop, pausing at each for that point's wait time.
 * Arrival advances destinationIndex, halts the agent and schedules Move in a sequence under
 * WaitSequenceID. Entry does not reset the index, so a patrol that was broken off resumes towards
 * the same point.
 */
#include "game/opponents/ZombieStates/PatrolState.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden::ZombieStates {
namespace {

// A waypoint without a destination point counts as where the zombie stands.
engine::Vector3 WaypointPosition(const ZombieBehaviour& host, int index) {
  const engine::Transform* point = host.waypoints[index].Destination.Get();
  return point ? point->Position() : host.transform()->Position();
}

}  // namespace

void PatrolState::OnEnter() {
  host.Agent()->Speed = ZombieBehaviour::MaxWalkSpeed;
  host.Agent()->SetDestination(WaypointPosition(host, destinationIndex));
  Move();
}

void PatrolState::OnExit() {
  host.SetBool(ZombieBehaviour::WalkHash, false);
  // A wait left pending would call Move later and restart the agent and the walk flag under
  // another state.
  host.KillSequence(WaitSequenceID);
}

void PatrolState::OnUpdate() {
  host.LookAtSteeringTarget();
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
  host.SetBool(ZombieBehaviour::WalkHash, true);
}

void PatrolState::Stop() {
  host.StopNavMeshAgent();
  host.SetBool(ZombieBehaviour::WalkHash, false);
}

bool PatrolState::IsNearDestination() const {
  return glm::distance(host.Agent()->Destination(), host.transform()->Position()) < MinStopDistance;
}

void PatrolState::Arrive() {
  // Read before the index advances, because the wait belongs to the point just reached.
  const float wait = host.waypoints[destinationIndex].WaitTime;
  // Wraps to the start: with three waypoints, index 2 gives (2 + 1) % 3 = 0.
  destinationIndex = (destinationIndex + 1) % static_cast<int>(host.waypoints.size());
  Stop();
  // Set before the wait begins, so IsNearDestination measures against the next point and Arrive
  // does not repeat while the zombie stands at this one.
  host.Agent()->SetDestination(WaypointPosition(host, destinationIndex));
  MoveAfterTime(wait);
}

void PatrolState::MoveAfterTime(float wait) {
  // A newer wait replaces an older one (a route of one point arrives every frame).
  host.KillSequence(WaitSequenceID);
  host.Sequence().AppendInterval(wait).AppendCallback([this] { Move(); }).SetId(WaitSequenceID);
}

}  // namespace Warden::ZombieStates
