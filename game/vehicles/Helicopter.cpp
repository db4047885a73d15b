/*
 * Flies the object along its checkpoints as a chain of sequences: each leg moves to nextPoint,
 * selects the following stop, turns, and starts the next leg. Awake has to check the route, aim
 * the stops and place the helicopter on the first one before the chain begins. At the last stop
 * the index stands still, so further legs target the same place and hold the helicopter there. The
 * rotors spin apart from this in Update, and the pause events touch the motor sound alone.
 */
#include "game/vehicles/Helicopter.h"

#include <fmt/format.h>

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Easing.h"
#include "game/core/Events.h"

namespace Warden {

using Corvid::Events;

void Helicopter::Awake() {
  // An empty route is allowed (a parked helicopter); a single stop is an authoring slip.
  if (points.size() == 1) engine::Log::Error("Helicopter", "points count must be more than 1.");
  _subscriptions.Add(Events::GamePaused, this, &Helicopter::OnGamePaused);
  _subscriptions.Add(Events::GameResumed, this, &Helicopter::OnGameResumed);
  // This comes before AimCheckPoints, which uses each point without a null check. An empty route
  // passes here and is turned away by HasRoute.
  if (!RouteIsValid()) return;
  AimCheckPoints();
  if (!HasRoute()) return;
  engine::Transform* start = points.front().point.Get();
  transform()->SetPosition(start->Position());
  transform()->SetRotation(start->Rotation());
  // The helicopter already stands on stop 0, so with the default index the first leg goes to stop
  // 1.
  UpdateNextPoint();
  _flying = true;
  Move();
}

void Helicopter::OnEnable() {
  // Switching the object off kills its flight with the owned sequences; back on, it flies on.
  if (_flying && !IsAnySequenceRunning()) Move();
}

void Helicopter::OnDestroy() { _subscriptions.Clear(); }

bool Helicopter::RouteIsValid() const {
  for (size_t i = 0; i < points.size(); ++i) {
    if (!points[i].point) {
      engine::Log::Error("Helicopter", fmt::format("checkpoint {} has no point; the route is not flown", i));
      return false;
    }
    // The negated comparison also rejects NaN, which a plain test for less than 0 would let
    // through.
    if (!(points[i].moveTime >= 0)) {
      engine::Log::Error("Helicopter",
                         fmt::format("checkpoint {} has a negative or undefined move time; the route is not flown", i));
      return false;
    }
  }
  return true;
}

void Helicopter::AimCheckPoints() {
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    engine::Transform* point = points[i].point.Get();
    // The modulo closes the ring: with three stops, stop 2 faces (2 + 1) % 3 = 0. Neighbouring
    // entries that share one transform are left unturned, as it has no direction to itself.
    engine::Transform* following = points[(i + 1) % n].point.Get();
    if (point != following) point->LookAt(*following);
  }
}

void Helicopter::UpdateNextPoint() {
  // With three stops the index rests at 2, because 2 >= 3 - 1 returns here.
  if (!HasRoute() || nextPointIndex >= static_cast<int>(points.size()) - 1) return;
  ++nextPointIndex;
  nextPoint = points[nextPointIndex];
}

void Helicopter::Move() {
  engine::Transform* target = nextPoint.point.Get();
  if (!target) return;  // the checkpoint object was destroyed mid-flight
  // This is the heading of the stop this leg flies to. By the time the turn runs, nextPoint
  // already names the following stop.
  const engine::Quaternion heading = target->Rotation();
  Sequence(Base::Move(target->Position(), nextPoint.moveTime).SetEase(engine::Ease::Flash),
           OnFinish([this] { UpdateNextPoint(); }), Rotate(heading, TurnTime).SetEase(engine::Ease::InCirc),
           OnFinish([this] { Move(); }));
}

void Helicopter::Update() {
  const float dt = GetTime().DeltaTime();
  for (const auto& [spun, speed] : {std::pair{rotor.Get(), rotorSpeed}, std::pair{tailRotor.Get(), tailRotorSpeed}})
    if (spun) spun->RotateAround(spun->Position(), spun->Up(), speed * dt);
}

void Helicopter::OnGamePaused() {
  if (engine::AudioSource* sound = motorSound.Get()) sound->Stop();
}

void Helicopter::OnGameResumed() {
  if (engine::AudioSource* sound = motorSound.Get()) sound->Play();
}

}  // namespace Warden
