#pragma once
// The random source of a generated object: one seed gives the same building or prop every run
// and on every machine (its own mixing, not the library's distributions).
#include <cstdint>

#include "engine/core/Math.h"

namespace content {

class ArtSeed {
 public:
  explicit ArtSeed(std::uint32_t seed) : _state(seed * 2654435761u + 0x9e3779b9u) {}
  /// A seed from a place, so an object placed in a level keeps its look while the level is unchanged.
  static std::uint32_t Of(const engine::Vector3& p) {
    auto q = [](float f) { return static_cast<std::uint32_t>(static_cast<std::int32_t>(f * 10.0f)); };
    return q(p.x) * 73856093u ^ q(p.y) * 19349663u ^ q(p.z) * 83492791u;
  }
  /// The next number in 0..1.
  float Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state & 0xffffff) / static_cast<float>(0xffffff);
  }
  float Range(float a, float b) { return a + (b - a) * Next(); }
  /// A whole number in 0..n-1.
  int Below(int n) { return static_cast<int>(Next() * static_cast<float>(n) * 0.99999f); }

 private:
  std::uint32_t _state;
};

}  // namespace content
