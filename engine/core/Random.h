#pragma once
// The one seedable random source of the process (--seed).
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  static void Seed(std::uint32_t seed);
  /// Uniform float in [a, b], both ends possible.
  static float Range(float a, float b);
  /// Uniform integer in [a, b), upper end excluded; a when b <= a.
  static int Range(int a, int b);
  /// Uniform float in [0, 1].
  static float Value();
  static Vector3 InsideUnitSphere();
  static Vector2 InsideUnitCircle();
  static Vector3 OnUnitSphere();
};

}  // namespace engine
