#pragma once
// A crowd agent that walks its object across the scene's navigation mesh.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class NavMesh;

class NavMeshAgent : public Behaviour {
 public:
  float Speed = 3.5f;               ///< top speed along the path (m/s)
  float AngularSpeed = 120.0f;      ///< turn rate toward the velocity (degrees/s)
  float Acceleration = 8.0f;        ///< speed change per second (m/s²)
  float StoppingDistance = 0;       ///< arrival distance from the destination (m)
  bool AutoBraking = true;          ///< slow down to stop at the arrival distance
  float Radius = 0.4f;              ///< avoidance radius (m)
  float Height = 1.8f;              ///< avoidance height (m)
  bool UpdatePosition = true;       ///< the transform follows the agent
  bool UpdateRotation = true;       ///< the transform turns toward the velocity
  Vector3 PlacementRange{2, 4, 2};  ///< half extents searched for the mesh when placing (m)

  /// Plans a path from here; false (and no path) when the point or the agent is off the mesh.
  /// While the mesh waits to be built, the path is planned when it is (true until then).
  bool SetDestination(const Vector3& target);
  /// The end of the current path (on the mesh); the agent's position when it has none.
  Vector3 Destination() const;
  /// Forgets the path; the agent brakes to a stop.
  void ResetPath();
  /// Moves the agent to the mesh point nearest `position`, dropping its path; false when off the mesh.
  bool Warp(const Vector3& position);

  bool IsStopped() const { return _stopped; }
  /// Stopping brakes along the path and keeps it; resuming walks on.
  void SetStopped(bool stopped) { _stopped = stopped; }

  /// Current velocity (m/s, world).
  Vector3 Velocity() const;
  /// Overrides the current velocity (zero halts at once); the path still steers afterwards.
  /// Ignored while the agent is not on the mesh.
  void SetVelocity(const Vector3& velocity);
  /// The velocity the path asks for before acceleration limits (m/s).
  Vector3 DesiredVelocity() const;
  /// The next corner of the path; the agent's position when it has none.
  Vector3 SteeringTarget() const;
  /// Length of the rest of the path (m); 0 without one.
  float RemainingDistance() const;
  bool HasPath() const { return OnMesh() && _hasPath; }
  /// Paths are planned when asked for, so none is ever waiting.
  bool PathPending() const { return false; }
  /// Whether the agent stands on the mesh.
  bool IsOnNavMesh() const { return OnMesh(); }
  /// The agent's position on the mesh (its own, even while UpdatePosition is off).
  Vector3 NextPosition() const;

  /// Joins the scene's crowd where it stands.
  void OnEnable() override;
  /// Leaves the crowd and forgets the path.
  void OnDisable() override;

 private:
  friend class NavMesh;
  /// Joins the crowd at the mesh point nearest `position`; when there is none, warns once if asked.
  bool Place(const Vector3& position, bool warn = true);
  /// Whether the agent stands on the mesh, once a waiting build has placed it.
  bool OnMesh() const;
  /// Retries a placement that failed when the agent was switched on; whether it is on the mesh.
  bool PlaceIfPending();
  void Leave();
  /// Plans and installs a path to `target` on the crowd agent.
  bool PlanPath(const Vector3& target);
  /// Before the crowd step: parameters, arrival, recovery from an invalid state.
  void BeforeStep();
  /// After the crowd step: moves and turns the transform.
  void AfterStep(float dt);
  /// Moves the crowd agent to where others put the transform since the last step.
  void FollowExternalMove();
  float EffectiveSpeed(float remaining) const;
  float RemainingFromCrowd() const;
  std::string Label() const;

  NavMesh* _navMesh = nullptr;
  int _crowdIndex = -1;
  bool _stopped = false;
  bool _hasPath = false;
  bool _arrived = false;
  bool _warnedOffMesh = false;
  bool _placementPending = false;
  Vector3 _destination{0};
  Vector3 _written{0};  // the position last given to the transform
};

}  // namespace engine
