#include "engine/audio/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace engine {
namespace {

// The A curve's four low poles (Hz), each a first-order high-pass: two at 20.6, one each at
// 107.7 and 737.9, after the bilinear transform with the cutoff pre-warped.
constexpr std::array<double, 4> kPoles{20.6, 20.6, 107.7, 737.9};
// Its two top poles lie at 12.2 kHz, past half our rate; with one low-pass at 7 kHz in their
// place the whole follows the curve within 0.3 dB up to 6 kHz (1.6 dB under it at 8 kHz).
constexpr double kTop = 7000;

struct HighPass {
  double b0, a1;
  double x1 = 0, y1 = 0;
  HighPass(double hz, int rate) {
    const double k = std::tan(std::numbers::pi * std::min(hz, rate * 0.49) / rate);
    b0 = 1 / (1 + k);
    a1 = (k - 1) / (k + 1);
  }
  double Process(double x) {
    const double y = b0 * (x - x1) - a1 * y1;
    x1 = x;
    y1 = y;
    return y;
  }
  std::complex<double> Response(double hz, int rate) const {
    const std::complex<double> z = std::polar(1.0, -2 * std::numbers::pi * hz / rate);  // z⁻¹
    return b0 * (1.0 - z) / (1.0 + a1 * z);
  }
};

struct LowPass {
  double b0, a1;
  double x1 = 0, y1 = 0;
  LowPass(double hz, int rate) {
    const double k = std::tan(std::numbers::pi * std::min(hz, rate * 0.49) / rate);
    b0 = k / (1 + k);
    a1 = (k - 1) / (k + 1);
  }
  double Process(double x) {
    const double y = b0 * (x + x1) - a1 * y1;
    x1 = x;
    y1 = y;
    return y;
  }
  std::complex<double> Response(double hz, int rate) const {
    const std::complex<double> z = std::polar(1.0, -2 * std::numbers::pi * hz / rate);
    return b0 * (1.0 + z) / (1.0 + a1 * z);
  }
};

double Cascade(double hz, int rate) {
  std::complex<double> h = LowPass(kTop, rate).Response(hz, rate);
  for (double pole : kPoles) h *= HighPass(pole, rate).Response(hz, rate);
  return std::norm(h);
}

}  // namespace

float Loudness::AWeight(float hz, int sampleRate) {
  if (sampleRate <= 0) return 0;
  return static_cast<float>(Cascade(hz, sampleRate) / Cascade(1000, sampleRate));
}

float Loudness::Level(std::span<const float> samples, int sampleRate) {
  if (sampleRate <= 0 || samples.empty()) return Silence;
  std::vector<HighPass> filters;
  for (double pole : kPoles) filters.emplace_back(pole, sampleRate);
  LowPass top(kTop, sampleRate);
  const double gain = 1 / Cascade(1000, sampleRate);
  // Running sums of the weighted squares, so every window is two lookups.
  std::vector<double> sums(samples.size() + 1, 0.0);
  for (size_t i = 0; i < samples.size(); ++i) {
    double x = samples[i];
    for (HighPass& f : filters) x = f.Process(x);
    x = top.Process(x);
    sums[i + 1] = sums[i] + x * x * gain;
  }
  const auto window = static_cast<size_t>(std::max(1.0f, Window * static_cast<float>(sampleRate)));
  const auto hop = static_cast<size_t>(std::max(1.0f, Hop * static_cast<float>(sampleRate)));
  std::vector<double> squares;
  for (size_t start = 0;; start += hop) {
    const size_t end = std::min(start + window, samples.size());
    squares.push_back((sums[end] - sums[start]) / static_cast<double>(window));
    if (end == samples.size()) break;
  }
  const double loudest = *std::max_element(squares.begin(), squares.end());
  if (!(loudest > 1e-20)) return Silence;
  const double floor = loudest * std::pow(10.0, -Gate / 10);
  double sum = 0;
  int kept = 0;
  for (double s : squares)
    if (s >= floor) sum += s, ++kept;
  return static_cast<float>(10 * std::log10(sum / kept));
}

}  // namespace engine
