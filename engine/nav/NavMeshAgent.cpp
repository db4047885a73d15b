#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"

namespace engine {

namespace {
// One below the crowd corridor's capacity, which it asserts on.
constexpr int kMaxPathPolys = 255;
constexpr int kMaxCorners = 32;
// Closest an agent gets before it counts as arrived with no stopping distance (m).
constexpr float kArrivalSlack = 0.05f;
// Lowest speed while braking in, so arrival is reached rather than approached forever (m/s).
constexpr float kCreepSpeed = 0.25f;

Vector3 ToVector(const float* v) { return Vector3(v[0], v[1], v[2]); }
}  // namespace

std::string NavMeshAgent::Label() const { return "NavMeshAgent on '" + gameObject()->Name + "'"; }

void NavMeshAgent::OnEnable() {
  _navMesh = &gameObject()->GetScene()->GetService<NavMesh>();
  _navMesh->Register(this);
  // A waiting build places every agent when it happens; asking for the mesh here would build
  // each level a load switches on and off again.
  if (_navMesh->_requested) return;
  // A level's agents are switched on just before its mesh is rebuilt: an agent that finds no
  // mesh under it now warns only if it still finds none at its first use or crowd step.
  _placementPending = _navMesh->IsBuilt() && !Place(transform()->Position(), false);
}

bool NavMeshAgent::PlaceIfPending() {
  if (_placementPending) {
    _placementPending = false;
    Place(transform()->Position());
  }
  return _crowdIndex >= 0;
}

void NavMeshAgent::OnDisable() {
  Leave();
  _placementPending = false;
  _hasPath = false;
  _arrived = false;
  if (_navMesh) _navMesh->Unregister(this);
  _navMesh = nullptr;
}

void NavMeshAgent::Leave() {
  if (_crowdIndex >= 0 && _navMesh && _navMesh->_crowd) _navMesh->_crowd->removeAgent(_crowdIndex);
  _crowdIndex = -1;
}

bool NavMeshAgent::Place(const Vector3& position, bool warn) {
  Leave();
  if (!_navMesh || !_navMesh->_crowd) return false;
  Vector3 nearest;
  if (!_navMesh->NearestPoly(position, PlacementRange, nearest)) {
    if (warn && !_warnedOffMesh)
      Log::Warning("NavMesh", Label() + " is not on the navigation mesh; it stands still without a path");
    _warnedOffMesh = _warnedOffMesh || warn;
    _hasPath = false;
    return false;
  }
  dtCrowdAgentParams params{};
  params.radius = Radius;
  params.height = Height;
  params.maxAcceleration = Acceleration;
  params.maxSpeed = 0;
  params.collisionQueryRange = Radius * 12.0f;
  params.pathOptimizationRange = Radius * 30.0f;
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  const int index = _navMesh->_crowd->addAgent(&nearest.x, &params);
  if (index < 0) {
    Log::Warning("NavMesh", Label() + " found the crowd full (" + std::to_string(_navMesh->_crowd->getAgentCount()) +
                                " agents); it stands still");
    return false;
  }
  _crowdIndex = index;
  _warnedOffMesh = false;
  _written = nearest;
  if (UpdatePosition) transform()->SetPosition(nearest);
  return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (_navMesh && _navMesh->_requested) {
    // The waiting build plans it, so a level switched on and off within one load builds nothing.
    _destination = target;
    _hasPath = true;
    _arrived = false;
    return true;
  }
  if (!_navMesh || !_navMesh->IsBuilt()) {
    if (!_warnedOffMesh) Log::Warning("NavMesh", Label() + " has no navigation mesh to walk on");
    _warnedOffMesh = true;
    return false;
  }
  PlaceIfPending();
  return PlanPath(target);
}

bool NavMeshAgent::PlanPath(const Vector3& target) {
  _hasPath = false;
  _arrived = false;
  if (_crowdIndex < 0) return false;
  dtCrowdAgent* ag = _navMesh->_crowd->getEditableAgent(_crowdIndex);
  if (!ag || !ag->active || ag->state != DT_CROWDAGENT_STATE_WALKING || !ag->corridor.getFirstPoly()) return false;
  Vector3 end;
  const dtPolyRef endRef = _navMesh->NearestPoly(target, PlacementRange, end);
  if (!endRef) return false;
  const dtQueryFilter* filter = _navMesh->_crowd->getFilter(ag->params.queryFilterType);
  dtPolyRef polys[kMaxPathPolys];
  int count = 0;
  dtNavMeshQuery& query = *_navMesh->_query;
  if (dtStatusFailed(query.findPath(ag->corridor.getFirstPoly(), endRef, ag->npos, &end.x, filter, polys, &count,
                                    kMaxPathPolys)) ||
      count == 0)
    return false;
  const bool partial = polys[count - 1] != endRef;
  if (partial) query.closestPointOnPoly(polys[count - 1], &end.x, &end.x, nullptr);
  // Install the plan as the crowd does when its own path request completes; planning here
  // means the path, corners and distance are known the moment the destination is set.
  ag->corridor.setCorridor(&end.x, polys, count);
  ag->boundary.reset();
  ag->partial = partial;
  ag->targetRef = polys[count - 1];
  dtVcopy(ag->targetPos, &end.x);
  ag->targetPathqRef = DT_PATHQ_INVALID;
  ag->targetReplan = false;
  ag->targetReplanTime = 0;
  ag->targetState = DT_CROWDAGENT_TARGET_VALID;
  _destination = end;
  _hasPath = true;
  return true;
}

Vector3 NavMeshAgent::Destination() const { return HasPath() ? _destination : NextPosition(); }

void NavMeshAgent::ResetPath() {
  _hasPath = false;
  _arrived = false;
  if (OnMesh()) _navMesh->_crowd->resetMoveTarget(_crowdIndex);
}

bool NavMeshAgent::Warp(const Vector3& position) {
  _placementPending = false;
  _hasPath = false;
  _arrived = false;
  if (!_navMesh || !_navMesh->IsBuilt()) return false;
  return Place(position);
}

bool NavMeshAgent::OnMesh() const {
  if (_navMesh) _navMesh->BuildRequested();
  return _crowdIndex >= 0;
}

Vector3 NavMeshAgent::Velocity() const {
  if (!OnMesh()) return Vector3(0);
  return ToVector(_navMesh->_crowd->getAgent(_crowdIndex)->vel);
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) {
  // Not on the mesh yet (or while a build waits), the agent will start at rest anyway.
  if (_crowdIndex < 0 || !Mathf::IsFinite(velocity)) return;
  dtVcopy(_navMesh->_crowd->getEditableAgent(_crowdIndex)->vel, &velocity.x);
}

Vector3 NavMeshAgent::DesiredVelocity() const {
  if (!OnMesh() || !_hasPath) return Vector3(0);
  return ToVector(_navMesh->_crowd->getAgent(_crowdIndex)->dvel);
}

Vector3 NavMeshAgent::NextPosition() const {
  if (!OnMesh()) return transform()->Position();
  return ToVector(_navMesh->_crowd->getAgent(_crowdIndex)->npos);
}

Vector3 NavMeshAgent::SteeringTarget() const {
  if (!OnMesh() || !_hasPath) return NextPosition();
  // Corner search is not const in Detour, though it changes nothing.
  dtCrowdAgent* ag = _navMesh->_crowd->getEditableAgent(_crowdIndex);
  // Room for the start point as well, which the corner search drops.
  float verts[2 * 3];
  unsigned char flags[2];
  dtPolyRef polys[2];
  const int n = ag->corridor.findCorners(verts, flags, polys, 2, _navMesh->_query.get(),
                                         _navMesh->_crowd->getFilter(ag->params.queryFilterType));
  return n > 0 ? ToVector(verts) : _destination;
}

float NavMeshAgent::RemainingDistance() const { return HasPath() ? RemainingFromCrowd() : 0.0f; }

float NavMeshAgent::RemainingFromCrowd() const {
  if (!OnMesh()) return 0;
  dtCrowdAgent* ag = _navMesh->_crowd->getEditableAgent(_crowdIndex);
  float verts[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef polys[kMaxCorners];
  const int n = ag->corridor.findCorners(verts, flags, polys, kMaxCorners, _navMesh->_query.get(),
                                         _navMesh->_crowd->getFilter(ag->params.queryFilterType));
  Vector3 previous = ToVector(ag->npos);
  float sum = 0;
  for (int i = 0; i < n; ++i) {
    const Vector3 corner = ToVector(verts + i * 3);
    sum += glm::length(corner - previous);
    previous = corner;
  }
  // Beyond the corners we looked at, the rest counts as a straight line.
  if (n == 0 || !(flags[n - 1] & DT_STRAIGHTPATH_END)) sum += glm::length(_destination - previous);
  return sum;
}

float NavMeshAgent::EffectiveSpeed(float remaining) const {
  if (_stopped || _arrived || !_hasPath) return 0;
  if (!AutoBraking) return Speed;
  // The speed from which Acceleration still stops the agent at its arrival distance.
  const float arrival = std::max(StoppingDistance, kArrivalSlack);
  const float braking = std::sqrt(2.0f * std::max(Acceleration, 0.0f) * std::max(remaining - arrival, 0.0f));
  return std::min(Speed, std::max(braking, kCreepSpeed));
}

void NavMeshAgent::BeforeStep() {
  if (!PlaceIfPending()) return;
  dtCrowd& crowd = *_navMesh->_crowd;
  if (crowd.getAgent(_crowdIndex)->state == DT_CROWDAGENT_STATE_INVALID) {
    // The crowd lost the mesh under the agent: join again where it stands.
    const bool hadPath = _hasPath;
    if (!Place(NextPosition())) return;
    if (hadPath) PlanPath(_destination);
  }
  FollowExternalMove();
  const float remaining = _hasPath ? RemainingFromCrowd() : 0.0f;
  if (_hasPath && !_arrived && remaining <= std::max(StoppingDistance, kArrivalSlack)) {
    _arrived = true;
    if (!AutoBraking) SetVelocity(Vector3(0));
  }
  dtCrowdAgentParams params = crowd.getAgent(_crowdIndex)->params;
  params.radius = Radius;
  params.height = Height;
  params.maxAcceleration = std::max(Acceleration, 0.0f);
  params.maxSpeed = std::max(EffectiveSpeed(remaining), 0.0f);
  params.collisionQueryRange = Radius * 12.0f;
  params.pathOptimizationRange = Radius * 30.0f;
  // Velocity sampling divides by the top speed, so a standing agent does not avoid.
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (params.maxSpeed > 0.01f) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  crowd.updateAgentParameters(_crowdIndex, &params);
}

void NavMeshAgent::FollowExternalMove() {
  if (!UpdatePosition) return;
  const Vector3 p = transform()->Position();
  if (glm::length(p - _written) < 1e-4f || !Mathf::IsFinite(p)) return;
  // Someone else moved the transform (a character controller strafing, gravity): slide the
  // agent along the mesh to it, keeping the path, as the crowd would for its own step.
  dtCrowdAgent* ag = _navMesh->_crowd->getEditableAgent(_crowdIndex);
  if (ag->state != DT_CROWDAGENT_STATE_WALKING) return;
  ag->corridor.movePosition(&p.x, _navMesh->_query.get(), _navMesh->_crowd->getFilter(ag->params.queryFilterType));
  dtVcopy(ag->npos, ag->corridor.getPos());
  _written = p;
}

void NavMeshAgent::AfterStep(float dt) {
  if (_crowdIndex < 0) return;
  const dtCrowdAgent* ag = _navMesh->_crowd->getAgent(_crowdIndex);
  if (UpdatePosition) {
    _written = ToVector(ag->npos);
    transform()->SetPosition(_written);
  }
  const Vector3 flat(ag->vel[0], 0, ag->vel[2]);
  if (UpdateRotation && glm::length(flat) > 0.05f) {
    const Quaternion target = Mathf::LookRotation(flat);
    transform()->SetRotation(Mathf::RotateTowards(transform()->Rotation(), target, AngularSpeed * dt));
  }
}

}  // namespace engine
