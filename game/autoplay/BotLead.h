#pragma once
// Where to aim at a moving opponent: the point seen now, carried on along its velocity for the
// bullet's flight and the hand's delay, the way a player leads a running target.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Warden {

class BotLead {
 public:
  /// Speed of the player's bullets (all but the sniper rifle), metres per second.
  static constexpr float BulletSpeed = 150;
  /// Time from choosing a point to the camera being on it, seconds.
  static constexpr float HandDelay = 0.05f;
  /// Share of each new velocity sample taken into the estimate (smooths the frame-to-frame jitter).
  static constexpr float Smoothing = 0.3f;

  /// Records `point` (world) of `target` seen at `now` (seconds) and returns the point to aim at
  /// from `from`; a new target starts with no velocity.
  engine::Vector3 Aim(engine::Transform& target, const engine::Vector3& point, const engine::Vector3& from, double now);
  /// The target's estimated velocity, metres per second.
  const engine::Vector3& Velocity() const { return _velocity; }

 private:
  engine::Ref<engine::Transform> _target;
  engine::Vector3 _last{0};
  double _lastAt = 0;
  engine::Vector3 _velocity{0};
};

}  // namespace Warden
