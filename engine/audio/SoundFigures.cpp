/*
 * Measures sounds as plain numbers so they can be compared. The spectral figures each build a
 * FrequencyAnalysis of the samples and express part of its power against the total in decibels,
 * while JoinJump works on the samples directly. Nothing is kept between calls.
 */
#include "engine/audio/SoundFigures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/FrequencyAnalysis.h"

namespace engine {
namespace {
// Takes a power ratio, hence 10 and not 20 times the logarithm. The floor turns a ratio of 0 into
// -300 dB instead of minus infinity.
float Db(double ratio) { return static_cast<float>(10 * std::log10(std::max(ratio, 1e-30))); }
}  // namespace

SoundFigures::Profile SoundFigures::BandProfile(std::span<const float> samples, int sampleRate) {
  const FrequencyAnalysis spectrum(samples, sampleRate);
  const double total = spectrum.Total();
  Profile profile{};
  for (int b = 0; b < ProfileBands; ++b) {
    // Centres double from 62.5 Hz (b = 0) to 8000 Hz (b = 7). Reaching a factor of √2 either way
    // makes neighbours meet: 62.5 * √2 and 125 / √2 are both about 88.4 Hz.
    const float centre = 62.5f * static_cast<float>(1 << b);
    const float band = spectrum.Band(centre / std::sqrt(2.0f), centre * std::sqrt(2.0f));
    profile[static_cast<size_t>(b)] = std::max(-40.0f, Db(band / std::max(total, 1e-30)));
  }
  return profile;
}

float SoundFigures::ProfileDistance(const Profile& a, const Profile& b) {
  double sum = 0;
  for (size_t i = 0; i < a.size(); ++i) sum += (a[i] - b[i]) * (a[i] - b[i]);
  return static_cast<float>(std::sqrt(sum / static_cast<double>(a.size())));
}

float SoundFigures::BandShare(std::span<const float> samples, int sampleRate, float lowHz, float highHz) {
  const FrequencyAnalysis spectrum(samples, sampleRate);
  return Db(spectrum.Band(lowHz, highHz) / std::max<double>(spectrum.Total(), 1e-30));
}

float SoundFigures::JoinJump(std::span<const float> loop, int sampleRate) {
  if (loop.size() < 2) return 0;
  // At 22050 Hz this is 110 steps. Half the loop is the upper limit so that the index loop.size()
  // - i - 1 below cannot pass the start, and the size check above keeps that limit at 1 or more.
  const size_t reach = std::clamp<size_t>(static_cast<size_t>(sampleRate / 200), 1, loop.size() / 2);
  float typical = 0;
  for (size_t i = 1; i <= reach; ++i) {
    typical = std::max(typical, std::fabs(loop[i] - loop[i - 1]));
    typical = std::max(typical, std::fabs(loop[loop.size() - i] - loop[loop.size() - i - 1]));
  }
  const float jump = std::fabs(loop.front() - loop.back());
  // A loop that is flat around the join has no step to compare with, so a jump there reads as huge
  // and no jump as 0.
  return typical > 0 ? jump / typical : (jump > 0 ? 1e9f : 0.0f);
}

float SoundFigures::Aliasing(std::span<const float> tone, int sampleRate, float frequency) {
  const FrequencyAnalysis spectrum(tone, sampleRate, AnalysisWindow::BlackmanHarris);
  // The window's main lobe is four bins either side; a little more for a tone not on a bin.
  const float reach = 6 * spectrum.BinHz();
  double off = 0, total = 0;
  for (int k = 0; k < spectrum.Bins(); ++k) {
    const float hz = static_cast<float>(k) * spectrum.BinHz();
    // For a 440 Hz tone, a bin at 900 Hz is measured against the harmonic at 880 Hz and lies 20 Hz
    // off.
    const float nearest = std::round(hz / frequency) * frequency;  // 0 is the tone's own offset
    total += spectrum.Power(k);
    if (std::fabs(hz - nearest) > reach) off += spectrum.Power(k);
  }
  return Db(off / std::max(total, 1e-30));
}

}  // namespace engine
