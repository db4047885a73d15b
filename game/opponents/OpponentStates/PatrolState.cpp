/*
 * Drives the agent along the route in a loop: entering aims it at the current waypoint, each
 * update checks for a better state first and for arrival last, and arrival starts a timed pause
 * that ends by walking on. The waypoint index outlives the state, so a patrol broken off by a
 * chase resumes at the same point. The pause runs as a host sequence rather than in the update, so
 * it has to be cancelled on exit.
 */
#include "game/opponents/OpponentStates/PatrolState.h"

#include "engine/nav/NavMeshAgent.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"
#include "game/opponents/ZombieBehaviour.h"

namespace Warden::OpponentStates {

// A waypoint without a destination point counts as where the opponent stands.
template <class Host>
engine::Vector3 PatrolState<Host>::WaypointPosition(int index) const {
  const engine::Transform* point = this->host.Route()[index].Destination.Get();
  return point ? point->Position() : this->host.transform()->Position();
}

template <class Host>
void PatrolState<Host>::OnEnter() {
  this->host.SetAgentPace(Host::Pace.walkSpeed);
  this->host.Agent()->SetDestination(WaypointPosition(destinationIndex));
  Move();
}

template <class Host>
void PatrolState<Host>::OnExit() {
  this->host.EndGait(OpponentGait::Walk);
  // A wait left running would call Move() later and set the agent walking in the middle of another
  // state.
  this->host.KillSequence(WaitSequenceID);
}

template <class Host>
void PatrolState<Host>::OnUpdate() {
  Host& host = this->host;
  host.LookAtSteeringTarget();
  // The order is the priority: attack beats chase, chase beats search, and arrival counts only
  // when none of them applies.
  if (host.CanChangeStateToAttack())
    host.ChangeState(host.attackState.get());
  else if (host.CanChangeStateToChase())
    host.ChangeState(host.chaseState.get());
  else if (host.CanChangeStateToSearch())
    host.ChangeState(host.searchState.get());
  else if (IsNearDestination())
    Arrive();
}

template <class Host>
void PatrolState<Host>::Move() {
  this->host.ResumeNavMeshAgent();
  this->host.ShowGait(OpponentGait::Walk);
}

template <class Host>
void PatrolState<Host>::Stop() {
  this->host.StopNavMeshAgent();
  this->host.ShowGait(OpponentGait::Stand);
}

template <class Host>
bool PatrolState<Host>::IsNearDestination() const {
  return glm::distance(this->host.Agent()->Destination(), this->host.transform()->Position()) < MinStopDistance;
}

template <class Host>
void PatrolState<Host>::Arrive() {
  const auto& waypoints = this->host.Route();
  // Read before the index advances, because the wait belongs to the point just reached.
  const float wait = waypoints[destinationIndex].WaitTime;
  // Wraps to the start: on a route of 3 points, index 2 gives (2 + 1) % 3 = 0.
  destinationIndex = (destinationIndex + 1) % static_cast<int>(waypoints.size());
  Stop();
  // Set while the agent is stopped, so the following updates measure the distance to the next
  // point and do not count the same arrival again.
  this->host.Agent()->SetDestination(WaypointPosition(destinationIndex));
  MoveAfterTime(wait);
}

template <class Host>
void PatrolState<Host>::MoveAfterTime(float wait) {
  // A newer wait replaces an older one (a route of one point arrives every frame).
  this->host.KillSequence(WaitSequenceID);
  this->host.Sequence().AppendInterval(wait).AppendCallback([this] { Move(); }).SetId(WaitSequenceID);
}

// The template bodies are in this .cpp, so a host type without an instantiation here would fail to
// link.
template class PatrolState<EnemyBehaviour>;
template class PatrolState<ZombieBehaviour>;

}  // namespace Warden::OpponentStates
