/*
 * Draws every value from one shared Mersenne Twister, so each call moves the sequence on for all
 * callers. Points in the sphere and circle come from rejection: draw in the enclosing box and
 * retry until one falls inside.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
  // Until Seed is called, each run starts from this same state.
  static std::mt19937 gen(12345u);
  return gen;
}
}  // namespace

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

float Random::Value() {
  // 24 random bits over 2^24 − 1 so that both 0 and 1 can come out.
  return static_cast<float>(Generator()() & 0xffffffu) / static_cast<float>(0xffffffu);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // The distribution includes both ends, hence b - 1: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(Generator());
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    Vector3 v(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    Vector2 v(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(v, v) <= 1.0f) return v;
  }
}

Vector3 Random::OnUnitSphere() {
  for (;;) {
    Vector3 v = InsideUnitSphere();
    float len = glm::length(v);
    // Redraws tiny vectors, so the division never meets a zero length.
    if (len > 1e-3f) return v / len;
  }
}

}  // namespace engine
