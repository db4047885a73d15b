#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
namespace {

// Band-limited saw and triangle: each waveform is kept as a ladder of one-period tables, the
// table of rung i holding the Fourier series up to harmonic Harmonics[i]. A tone reads the rung
// whose top harmonic still lies under the Nyquist frequency, cross-faded with the rung below as
// the pitch moves, so no partial ever folds back and a sweep never switches tables abruptly.
constexpr int kTableSize = 4096;

constexpr auto kHarmonics = [] {
  std::array<int, 40> h{};
  int n = 0;
  for (int k = 1; k <= 16; ++k) h[n++] = k;
  // Above 16, steps of about a sixth of an octave: the missing top partials are faint.
  for (double k = 16; n < static_cast<int>(h.size()); k *= 1.125) h[n++] = static_cast<int>(k * 1.125 + 0.5);
  return h;
}();

struct Ladder {
  std::vector<std::array<float, kTableSize + 1>> rungs;  // the extra sample closes the period
};

// `amplitude(k)` is harmonic k's coefficient on `basis` (sin or cos), 0 to leave it out.
template <class Amplitude>
Ladder Build(Amplitude amplitude, bool cosine) {
  std::vector<double> sine(kTableSize);
  for (int j = 0; j < kTableSize; ++j) sine[j] = std::sin(2 * 3.14159265358979323846 * j / kTableSize);
  Ladder ladder;
  ladder.rungs.resize(kHarmonics.size());
  std::vector<double> sum(kTableSize, 0.0);
  int done = 0;
  for (size_t r = 0; r < kHarmonics.size(); ++r) {
    for (int k = done + 1; k <= kHarmonics[r]; ++k) {
      const double a = amplitude(k);
      if (a == 0) continue;
      const int shift = cosine ? kTableSize / 4 : 0;  // cos(x) = sin(x + π/2)
      for (int j = 0; j < kTableSize; ++j) sum[j] += a * sine[(static_cast<long>(k) * j + shift) % kTableSize];
    }
    done = kHarmonics[r];
    for (int j = 0; j < kTableSize; ++j) ladder.rungs[r][j] = static_cast<float>(sum[j]);
    ladder.rungs[r][kTableSize] = ladder.rungs[r][0];
  }
  return ladder;
}

// Partial sums overshoot the ideal ±1: by Gibbs' 18 % at a jump, and a square's lone fundamental
// reaches 4/π. This keeps every rung in range.
constexpr float kGibbs = 0.78f;

const Ladder& SawLadder() {
  // 2p − 1 = −(2/π) Σ sin(2πkp) / k
  static const Ladder ladder = Build([](int k) { return -2 / (3.14159265358979323846 * k) * kGibbs; }, false);
  return ladder;
}

const Ladder& TriangleLadder() {
  // 1 − 4|p − ½| = −(8/π²) Σ odd k cos(2πkp) / k²
  static const Ladder ladder =
      Build([](int k) { return k % 2 ? -8 / (3.14159265358979323846 * 3.14159265358979323846 * k * k) : 0.0; }, true);
  return ladder;
}

float Read(const std::array<float, kTableSize + 1>& table, double phase) {
  const double at = phase * kTableSize;
  const int i = std::min(static_cast<int>(at), kTableSize - 1);
  const auto f = static_cast<float>(at - i);
  return table[i] + (table[i + 1] - table[i]) * f;
}

// The ladder's value at `phase` for a tone whose highest allowed harmonic is `room` (Nyquist
// over the frequency): rung i is allowed once room reaches its top harmonic, and fades in fully
// by the time the next rung is allowed.
float Sample(const Ladder& ladder, double phase, double room) {
  const auto top = static_cast<int>(kHarmonics.size()) - 1;
  if (room < kHarmonics[0]) return 0;  // even the fundamental would fold
  if (room >= kHarmonics[top]) return Read(ladder.rungs[top], phase);
  const int i = static_cast<int>(std::upper_bound(kHarmonics.begin(), kHarmonics.end(), room) - kHarmonics.begin()) - 1;
  const auto t = static_cast<float>((room - kHarmonics[i]) / (kHarmonics[i + 1] - kHarmonics[i]));
  const float upper = Read(ladder.rungs[i], phase);
  const float lower = i > 0 ? Read(ladder.rungs[i - 1], phase) : 0.0f;
  return lower + (upper - lower) * t;
}

double Wrap(double p) { return p - std::floor(p); }

}  // namespace

Oscillator::Oscillator(Waveform waveform, std::uint32_t seed)
    : _waveform(waveform), _seed(seed ? seed : 1), _state(_seed) {
  _noise = NextNoise();
}

void Oscillator::Reset() {
  _phase = 0;
  _state = _seed;
  _noise = NextNoise();
}

float Oscillator::NextNoise() {
  // xorshift32: our own generator, so sounds never depend on the library's.
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  return static_cast<float>(_state) / 2147483647.5f - 1.0f;
}

float Oscillator::Shape(double room) const {
  switch (_waveform) {
    case Waveform::Sine:
      return room >= 1 ? static_cast<float>(std::sin(2 * 3.14159265358979323846 * _phase)) : 0.0f;
    case Waveform::Square: {
      // A pulse is the difference of two saws `Duty` apart: each jump band-limited the same way.
      const double duty = std::clamp(static_cast<double>(Duty), 0.0, 1.0);
      const Ladder& saw = SawLadder();
      return Sample(saw, Wrap(_phase - duty), room) - Sample(saw, _phase, room) +
             static_cast<float>(2 * duty - 1) * kGibbs;
    }
    case Waveform::Saw:
      return Sample(SawLadder(), _phase, room);
    case Waveform::Triangle:
      return Sample(TriangleLadder(), _phase, room);
    case Waveform::Noise:
      return _noise;
  }
  return 0;
}

float Oscillator::Next(float frequency, int sampleRate) {
  const double step = std::fabs(frequency) / static_cast<double>(sampleRate);
  const float sample = Shape(step > 0 ? 0.5 / step : 1e9);
  _phase += step;
  if (_phase >= 1) {
    _phase -= std::floor(_phase);
    if (_waveform == Waveform::Noise) _noise = NextNoise();
  }
  return sample;
}

}  // namespace engine
