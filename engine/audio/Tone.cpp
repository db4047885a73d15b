/*
 * Renders a tone's settings into samples. Render first lets Check refuse bad settings, then sizes
 * the output with SampleCount and runs one oscillator and one filter over it sample by sample,
 * with the pitch moving a little each time. Both carry state from one sample to the next, so the
 * loop must run in order.
 */
#include "engine/audio/Tone.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Oscillator.h"
#include "engine/core/Log.h"

namespace engine {

// Negative times count as 0, which keeps SampleCount from converting a negative length to an
// unsigned size.
float Tone::Length() const { return std::max(Duration, 0.0f) + std::max(Amplitude.Release, 0.0f); }

bool Tone::Check(int sampleRate) const {
  const char* problem = nullptr;
  // The first problem found is the one reported. Conditions such as !(Frequency > 0) also catch
  // NaN, which a plain <= 0 would let through.
  if (sampleRate <= 0)
    problem = "sample rate must be above 0";
  else if (!(Frequency > 0))
    problem = "Frequency must be above 0 Hz";
  else if (EndFrequency < 0)
    problem = "EndFrequency must be 0 (no sweep) or above";
  else if (!(Duration >= 0) || !(Amplitude.Release >= 0) || !(Amplitude.Attack >= 0) || !(Amplitude.Decay >= 0))
    problem = "Duration and envelope times must be 0 or more seconds";
  else if (Length() > 600)
    problem = "longer than 600 s";
  if (problem)
    Log::Error("Audio",
               fmt::format("tone: {} (got {} Hz at {} Hz for {} s)", problem, Frequency, sampleRate, Length()));
  return problem == nullptr;
}

size_t Tone::SampleCount(int sampleRate) const {
  if (sampleRate <= 0) return 0;
  // Rounds up so that a partial last sample is kept: 0.25 s at 22050 Hz is 5512.5, giving 5513.
  return static_cast<size_t>(std::ceil(Length() * static_cast<float>(sampleRate)));
}

std::vector<float> Tone::Render(int sampleRate) const {
  if (!Check(sampleRate)) return {};
  const size_t count = SampleCount(sampleRate);
  std::vector<float> out(count);
  Oscillator osc(Shape, Seed);
  osc.Duty = Duty;
  AudioFilter filter(Filter, Cutoff, sampleRate, Resonance);
  // The lower limit keeps the division in the step's exponent finite for a tone of no length.
  const double length = std::max(Length(), 1e-6f);
  // Exponential sweeps sound even to the ear: each octave takes the same time.
  const double ratio = EndFrequency > 0 ? EndFrequency / Frequency : 1.0;
  // The factor per sample, which multiplies up to the ratio over the whole length, release
  // included. A one second sweep from 880 to 440 Hz passes about 622 Hz halfway.
  const double step = std::pow(ratio, 1 / (length * sampleRate));
  const float volume = std::clamp(Volume, 0.0f, 1.0f);
  double frequency = Frequency;
  for (size_t i = 0; i < count; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    float s = osc.Next(static_cast<float>(frequency), sampleRate) * Amplitude.Level(t, Duration) * volume;
    out[i] = filter.Process(s);
    frequency *= step;
  }
  return out;
}

}  // namespace engine
