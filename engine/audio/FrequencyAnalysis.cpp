/*
 * Measures how the power of a stretch of sound spreads over frequency. The constructor does the
 * work once: it pads the samples with zeros, runs the FFT in place and stores one power per bin,
 * scaled so that the bins add up to the mean square. Later queries only read those stored powers.
 */
#include "engine/audio/FrequencyAnalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void FrequencyAnalysis::Transform(std::vector<double>& re, std::vector<double>& im) {
  const size_t n = re.size();
  // Puts the input in bit-reversed order, which lets the butterflies below work in place; j counts
  // with its bits mirrored. For n = 8, 1 swaps with 4 and 3 with 6, and i < j keeps a pair from
  // being swapped back.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) {
      std::swap(re[i], re[j]);
      std::swap(im[i], im[j]);
    }
  }
  // Twiddles from one table of exact angles, not a running product: long FFTs stay exact.
  std::vector<double> wr(n / 2), wi(n / 2);
  for (size_t k = 0; k < n / 2; ++k) {
    const double angle = -2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
    wr[k] = std::cos(angle);
    wi[k] = std::sin(angle);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const size_t stride = n / len;
    for (size_t i = 0; i < n; i += len) {
      for (size_t k = 0; k < len / 2; ++k) {
        const double cr = wr[k * stride], ci = wi[k * stride];
        const size_t a = i + k, b = a + len / 2;
        const double tr = re[b] * cr - im[b] * ci, ti = re[b] * ci + im[b] * cr;
        re[b] = re[a] - tr;
        im[b] = im[a] - ti;
        re[a] += tr;
        im[a] += ti;
      }
    }
  }
}

FrequencyAnalysis::FrequencyAnalysis(std::span<const float> samples, int sampleRate, AnalysisWindow window) {
  size_t n = 2;
  while (n < samples.size()) n <<= 1;
  std::vector<double> re(n, 0.0), im(n, 0.0);
  double weight = 0;  // Σ w², so a window does not change the measured mean square
  const size_t count = samples.size();
  for (size_t i = 0; i < count; ++i) {
    double w = 1;
    if (window == AnalysisWindow::BlackmanHarris) {
      const double x = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
      w = 0.35875 - 0.48829 * std::cos(x) + 0.14128 * std::cos(2 * x) - 0.01168 * std::cos(3 * x);
    }
    re[i] = samples[i] * w;
    weight += w * w;
  }
  Transform(re, im);
  _binHz = static_cast<float>(sampleRate) / static_cast<float>(n);
  _power.resize(n / 2 + 1);
  // Using the summed weight keeps the padding from diluting the result: samples 1, 1, 1 give n = 4
  // and a scale of 1/12, and the bins 9/12, 2/12 and 1/12 add up to 1. The floor on the weight
  // makes empty input read 0.
  const double scale = 1 / (std::max(weight, 1e-30) * static_cast<double>(n));
  for (size_t k = 0; k <= n / 2; ++k) {
    const double p = (re[k] * re[k] + im[k] * im[k]) * scale;
    _power[k] = static_cast<float>(k == 0 || k == n / 2 ? p : 2 * p);  // both halves of the spectrum
  }
}

float FrequencyAnalysis::Band(float lowHz, float highHz) const {
  double sum = 0;
  for (size_t k = 0; k < _power.size(); ++k) {
    const float hz = static_cast<float>(k) * _binHz;
    // Half-open, so bands that share an edge do not count a bin twice.
    if (hz >= lowHz && hz < highHz) sum += _power[k];
  }
  return static_cast<float>(sum);
}

float FrequencyAnalysis::Total() const { return Band(0, 1e30f); }

}  // namespace engine
