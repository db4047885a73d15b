#pragma once
// Flies its object along a fixed route of checkpoints and then holds at the last one, with a
// spinning main and tail rotor and a motor sound that stops while the game is paused. Whatever rides along is
// placed under it in the scene.
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Base.h"
#include "game/core/Subscriptions.h"
#include "game/vehicles/CheckPoint.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace Warden {

class Helicopter : public Corvid::Base {
 public:
  /// Turn of each flight leg towards the following checkpoint, seconds.
  static constexpr float TurnTime = 0.5f;

  /// Spun about its own up axis every frame; optional.
  engine::Ref<engine::Transform> rotor;
  /// Spun likewise at tailRotorSpeed; optional. Turned on its mount so its up is the axle.
  engine::Ref<engine::Transform> tailRotor;
  /// Stops with the game's pause and plays again on resume; optional.
  engine::Ref<engine::AudioSource> motorSound;
  /// The route, in order.
  std::vector<CheckPoint> points;
  /// The checkpoint being flown to.
  CheckPoint nextPoint;
  /// Its index in points.
  int nextPointIndex = 0;
  /// Rotor spin rate, degrees per second.
  float rotorSpeed = 440;
  /// Tail rotor spin rate, degrees per second: a smaller rotor turns faster.
  float tailRotorSpeed = 1250;

  void Awake() override;
  /// After being switched off and on again, flies on to nextPoint from where it stopped.
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Corvid::Subscriptions _subscriptions;
  bool HasRoute() const { return points.size() >= 2; }
  /// Every checkpoint has a point and a move time of at least 0; logs the first that does not.
  bool RouteIsValid() const;
  /// Turns every checkpoint to face the next one, the last facing the first.
  void AimCheckPoints();
  /// Moves on to the following checkpoint; stays on the last.
  void UpdateNextPoint();
  /// Starts one flight leg to nextPoint; each leg starts the next.
  void Move();
  void OnGamePaused();
  void OnGameResumed();

  bool _flying = false;  // the route was started
};

}  // namespace Warden
