#pragma once
// Movement steps enemy soldiers and zombies take alike.
#include "engine/core/Math.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

namespace Warden {

class OpponentMotion {
 public:
  OpponentMotion() = delete;
  /// Turn rate every opponent passes to LookAtLerp.
  static constexpr float LookRate = 5;
  /// Turns `transform` part of the way (Δt × rate) toward facing `point`, pitch included.
  static void LookAtLerp(engine::Transform& transform, const engine::Vector3& point, float rate, float deltaTime);
  /// Pulls an enabled, airborne controller down by (g·Δt − min(0, v))·Δt, g the world's vertical
  /// gravity and v the controller's vertical speed.
  static void UpdateGravity(engine::CharacterController* controller, float deltaTime);
};

}  // namespace Warden
