/*
 * Maps linear progress to eased progress with one closed formula per curve and keeps no state.
 * Evaluate swaps a NaN parameter for the curve's default, pins both ends, and only then picks a
 * formula.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;

float Flash(float t, float flashes) {
  // 2n+1 straight legs: out, back, out … so the curve always ends at 1.
  const int legs = 2 * static_cast<int>(std::max(0.0f, std::floor(flashes))) + 1;
  // With 1 flash there are 3 legs: t = 0.4 gives x = 1.2, so leg 1 with f = 0.2, and that odd leg
  // runs back and returns 0.8.
  const float x = t * static_cast<float>(legs);
  const int leg = std::min(static_cast<int>(x), legs - 1);
  const float f = x - static_cast<float>(leg);
  return leg % 2 == 0 ? f : 1.0f - f;
}
}  // namespace

float Easing::DefaultParameter(Ease ease) {
  switch (ease) {
    case Ease::InBack:
    case Ease::OutBack:
      return 1.70158f;
    default:
      return 0.0f;
  }
}

float Easing::Evaluate(Ease ease, float t, float parameter) {
  if (std::isnan(parameter)) parameter = DefaultParameter(ease);
  // Pinning both ends makes them exact whatever the rounding, and keeps the operands of the Circ
  // square roots from going negative.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1.0f - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1.0f - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InBack:
      return (parameter + 1) * t * t * t - parameter * t * t;
    case Ease::OutBack: {
      // With the default 1.70158, t = 0.5 gives u = -0.5 and 1 - 0.338 + 0.425, about 1.088:
      // already past the end.
      const float u = t - 1.0f;
      return 1.0f + (parameter + 1) * u * u * u + parameter * u * u;
    }
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4 * t * t)) / 2
                      : (std::sqrt(1.0f - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::Flash:
      return Flash(t, parameter);
  }
  return t;
}

}  // namespace engine
