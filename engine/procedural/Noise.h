#pragma once
// Seeded lattice noise for shapes and textures: the same seed gives the same values on every run
// and machine. Values lie in 0..1 (value noise) or about -1..1 (gradient noise).
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Noise {
 public:
  explicit Noise(std::uint32_t seed = 1);

  /// Smoothly interpolated random values at integer points, in 0..1. With `period` > 0 the
  /// pattern repeats every `period` units along x and y (tiling textures); 0 never repeats.
  float Value(float x, float y, int period = 0) const;
  float Value(const Vector3& p) const;
  /// Smooth gradient (Perlin-style) noise, about -1..1, with the same repeat rule.
  float Gradient(float x, float y, int period = 0) const;
  float Gradient(const Vector3& p) const;
  /// `octaves` layers of gradient noise, each twice the frequency and half the amplitude of the
  /// last, scaled back to about -1..1: rough ground, rock faces, clouds. The period doubles with
  /// the frequency, so a tiling base stays tiling.
  float Fractal(float x, float y, int octaves, int period = 0) const;
  float Fractal(const Vector3& p, int octaves) const;
  /// A hash of integer coordinates in 0..1 (cell colours, scatter).
  float Hash(int x, int y, int z = 0) const;

 private:
  int Permute(int i) const { return _permutation[i & 255]; }
  int Corner(int x, int y, int z) const { return Permute(x + Permute(y + Permute(z))); }

  std::array<std::uint8_t, 256> _permutation{};
};

}  // namespace engine
