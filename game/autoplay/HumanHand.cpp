#include "game/autoplay/HumanHand.h"

#include <algorithm>
#include <cmath>

#include "game/autoplay/BotAim.h"

namespace Warden {

void HumanHand::NewTarget(double now) { DrawError(now); }

void HumanHand::DrawError(double now) {
  std::uniform_real_distribution<float> size(MinError, MaxError), angle(0, 2 * engine::Mathf::PI);
  const float r = size(_random), a = angle(_random);
  _error = {r * std::cos(a), r * std::sin(a)};
  _nextError = now + ErrorSeconds;
}

bool HumanHand::Settled(const engine::Vector3& forward, const engine::Vector3& wanted) const {
  const float yaw = BotAim::YawError(forward, wanted) + _error.x;
  const float pitch = BotAim::PitchError(forward, wanted) + _error.y;
  // The camera eases into its pitch: a looser test there.
  return std::abs(yaw) < SettleTolerance && std::abs(pitch) < 2 * SettleTolerance && std::abs(_yawSpeed) < SettleSpeed;
}

engine::Vector2 HumanHand::MouseDelta(const engine::Vector3& forward, const engine::Vector3& wanted, float dt,
                                      double now, engine::Vector2 degreesPerPixel) {
  if (dt <= 0 || degreesPerPixel.x == 0 || degreesPerPixel.y == 0) return engine::Vector2(0);
  if (now >= _nextError) DrawError(now);
  const float yawError = BotAim::YawError(forward, wanted) + _error.x;
  const float pitchError = BotAim::PitchError(forward, wanted) + _error.y;
  // A spring on the turn speed: k·e − c·v, with k and c from the frequency and damping.
  const float k = Frequency * Frequency, c = 2 * Damping * Frequency;
  _yawSpeed = std::clamp(_yawSpeed + (k * yawError - c * _yawSpeed) * dt, -MaxTurnSpeed, MaxTurnSpeed);
  // A pixel turns the view by the same degrees in any frame.
  const float pitchStep = std::clamp(PitchGain * pitchError, -MaxTurnSpeed * dt, MaxTurnSpeed * dt);
  return {_yawSpeed * dt / degreesPerPixel.x, pitchStep / degreesPerPixel.y};
}

}  // namespace Warden
