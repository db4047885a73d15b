/*
 * Keeps one target's last point and smoothed velocity between calls, so a lead builds up only over
 * repeated calls for the same target.
 */
#include "game/autoplay/BotLead.h"

namespace Warden {

engine::Vector3 BotLead::Aim(engine::Transform& target, const engine::Vector3& point, const engine::Vector3& from,
                             double now) {
  if (_target.Get() != &target) {
    _target = &target;
    _velocity = engine::Vector3(0);
  } else if (const double dt = now - _lastAt; dt > 1e-4) {
    // For a steady 10 m/s the estimate goes 0, 3, 5.1.
    _velocity += (glm::vec3((point - _last) / static_cast<float>(dt)) - _velocity) * Smoothing;
  }
  _last = point;
  _lastAt = now;
  const float flight = glm::length(point - from) / BulletSpeed + HandDelay;
  return point + _velocity * flight;
}

}  // namespace Warden
