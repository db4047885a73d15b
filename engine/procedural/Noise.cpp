/*
 * Hashes integer lattice points through a table of 0..255 shuffled by the seed, and blends the
 * results across each cell. Value blends the corner hashes themselves, Gradient blends slopes
 * picked by those hashes, and Fractal sums Gradient at rising frequencies. The table is only read
 * after construction, so results depend on the seed and arguments alone.
 */
#include "engine/procedural/Noise.h"

#include <cmath>
#include <numeric>

namespace engine {
namespace {

// Both the first and second derivatives are zero at t = 0 and t = 1, so neighbouring cells join
// without visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The second remainder handles negatives, where % keeps the sign: i = -1 with period 4 gives -1,
// then 3, then 3.
int Wrap(int i, int period) { return period > 0 ? ((i % period) + period) % period : i; }

// Twelve edge directions of a cube, picked by hash; projected on z = 0 in 2D.
float Grad(int hash, float x, float y, float z) {
  // The low two bits choose signs and the size of h chooses axes: h = 5 gives u = x, v = z and the
  // result -x + z.
  const int h = hash % 12;
  const float u = h < 8 ? x : y, v = h < 4 ? y : z;
  return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

}  // namespace

Noise::Noise(std::uint32_t seed) {
  std::iota(_permutation.begin(), _permutation.end(), 0);
  // A fixed generator (not the standard library's distributions, which differ between libraries).
  std::uint32_t state = seed * 2654435761u + 1013904223u;
  // Swaps each entry with one at or below it, so the table stays a permutation: every value 0..255
  // appears exactly once.
  for (int i = 255; i > 0; --i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    std::swap(_permutation[i], _permutation[state % (i + 1)]);
  }
}

// Corner returns 0..255, so both 0 and 1 can occur. Coordinates 256 apart hash alike, because
// Permute keeps only the low eight bits.
float Noise::Hash(int x, int y, int z) const { return Corner(x, y, z) / 255.0f; }

float Noise::Value(float x, float y, int period) const {
  // floor rather than a plain cast, which would round -0.5 to 0 and make the fraction negative.
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = Fade(x - x0), fy = Fade(y - y0);
  const int xa = Wrap(x0, period), xb = Wrap(x0 + 1, period), ya = Wrap(y0, period), yb = Wrap(y0 + 1, period);
  return Lerp(Lerp(Hash(xa, ya), Hash(xb, ya), fx), Lerp(Hash(xa, yb), Hash(xb, yb), fx), fy);
}

float Noise::Value(const Vector3& p) const {
  const int x0 = int(std::floor(p.x)), y0 = int(std::floor(p.y)), z0 = int(std::floor(p.z));
  const float fx = Fade(p.x - x0), fy = Fade(p.y - y0), fz = Fade(p.z - z0);
  auto plane = [&](int z) {
    return Lerp(Lerp(Hash(x0, y0, z), Hash(x0 + 1, y0, z), fx), Lerp(Hash(x0, y0 + 1, z), Hash(x0 + 1, y0 + 1, z), fx),
                fy);
  };
  return Lerp(plane(z0), plane(z0 + 1), fz);
}

float Noise::Gradient(float x, float y, int period) const {
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float dx = x - x0, dy = y - y0;
  // Only the corners used for hashing wrap; dx and dy stay relative to the real cell. With period
  // 4, cell 3 takes its right corner from column 0, which closes the tile.
  const int xa = Wrap(x0, period), xb = Wrap(x0 + 1, period), ya = Wrap(y0, period), yb = Wrap(y0 + 1, period);
  const float u = Fade(dx), v = Fade(dy);
  // Each corner contributes its direction dotted with the offset from that corner, so the noise is
  // exactly 0 at lattice points.
  const float a = Grad(Corner(xa, ya, 0), dx, dy, 0), b = Grad(Corner(xb, ya, 0), dx - 1, dy, 0);
  const float c = Grad(Corner(xa, yb, 0), dx, dy - 1, 0), d = Grad(Corner(xb, yb, 0), dx - 1, dy - 1, 0);
  return Lerp(Lerp(a, b, u), Lerp(c, d, u), v);
}

float Noise::Gradient(const Vector3& p) const {
  const int x0 = int(std::floor(p.x)), y0 = int(std::floor(p.y)), z0 = int(std::floor(p.z));
  const float dx = p.x - x0, dy = p.y - y0, dz = p.z - z0;
  const float u = Fade(dx), v = Fade(dy), w = Fade(dz);
  auto g = [&](int i, int j, int k) { return Grad(Corner(x0 + i, y0 + j, z0 + k), dx - i, dy - j, dz - k); };
  const float z0v = Lerp(Lerp(g(0, 0, 0), g(1, 0, 0), u), Lerp(g(0, 1, 0), g(1, 1, 0), u), v);
  const float z1v = Lerp(Lerp(g(0, 0, 1), g(1, 0, 1), u), Lerp(g(0, 1, 1), g(1, 1, 1), u), v);
  return Lerp(z0v, z1v, w);
}

float Noise::Fractal(float x, float y, int octaves, int period) const {
  float sum = 0, amplitude = 1, total = 0, frequency = 1;
  for (int o = 0; o < octaves; ++o) {
    // Frequency is a power of two, so the integer cast is exact: period 4 becomes 4, 8, 16 across
    // three octaves.
    sum += amplitude * Gradient(x * frequency, y * frequency, period > 0 ? period * int(frequency) : 0);
    total += amplitude;
    amplitude *= 0.5f;
    frequency *= 2;
  }
  // Dividing by the summed amplitudes (1.75 for three octaves) keeps the range independent of the
  // octave count; zero octaves return 0.
  return total > 0 ? sum / total : 0.0f;
}

float Noise::Fractal(const Vector3& p, int octaves) const {
  float sum = 0, amplitude = 1, total = 0, frequency = 1;
  for (int o = 0; o < octaves; ++o) {
    // Each octave shifted, so the lattice points of the layers do not line up.
    sum += amplitude * Gradient(p * frequency + Vector3(17.3f * o, 5.1f * o, 11.7f * o));
    total += amplitude;
    amplitude *= 0.5f;
    frequency *= 2;
  }
  return total > 0 ? sum / total : 0.0f;
}

}  // namespace engine
