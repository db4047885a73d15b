/*
 * Synthesises an explosion by layering filtered noise with a falling low tone. One clamped scale
 * stretches the boom, the rumble and the spacing of the debris, while the crack and the body keep
 * fixed lengths. The parts are handed to ToneMix, which gets its own copy of the list.
 */
#include "content/sounds/Blast.h"

#include <algorithm>
#include <vector>

#include "content/prefabs/ToneMix.h"

namespace content {
namespace {

engine::Tone Noise(float hz, float held, float release, engine::FilterType filter, float cutoff, unsigned seed) {
  engine::Tone t;
  t.Shape = engine::Waveform::Noise;
  t.Frequency = hz;
  t.Duration = held;
  t.Amplitude = {.Attack = 0.0005f, .Decay = held, .Sustain = 0.6f, .Release = release};
  t.Filter = filter;
  t.Cutoff = cutoff;
  t.Seed = seed;
  return t;
}

}  // namespace

engine::AudioClipPtr Blast::Make(std::string name, float size) {
  using engine::FilterType;
  // At 1.25 the boom starts at 68 Hz instead of 85, and the rumble ends at 0.03 + 1.25 × 1.55,
  // about 1.97 s.
  const float s = std::clamp(size, 0.5f, 1.25f);
  engine::Tone boom;
  boom.Frequency = 85 / s;
  boom.EndFrequency = 28;
  boom.Duration = 0.12f * s;
  boom.Amplitude = {.Attack = 0.002f, .Decay = 0.1f, .Sustain = 0.7f, .Release = 0.6f * s};
  engine::Tone rumble = Noise(900, 0.25f * s, 1.3f * s, FilterType::LowPass, 260, 5);
  rumble.Amplitude.Attack = 0.06f;
  std::vector<ToneMix::Part> parts{
      {Noise(22050, 0.008f, 0.03f, FilterType::LowPass, 7000, 1), 0, 1},         // the crack
      {Noise(22050, 0.06f, 0.35f, FilterType::LowPass, 1500, 2), 0.002f, 0.8f},  // the blast's body
      {boom, 0, 0.9f},
      {rumble, 0.03f, 0.9f},
  };
  // Debris and grit falling back, thinning out as the rumble dies.
  for (int i = 0; i < 9; ++i) {
    // At scale 1 the nine grains start from 0.12 s to 1.0 s while their level drops from 0.35 to
    // 0.07; separate seeds keep them from sounding identical.
    const float at = 0.12f + 0.11f * static_cast<float>(i) * s;
    parts.push_back({Noise(22050, 0.004f, 0.02f, FilterType::BandPass, 2200 + 350 * static_cast<float>(i % 4),
                           static_cast<unsigned>(20 + i)),
                     at, 0.35f * (1 - static_cast<float>(i) / 10)});
  }
  return ToneMix::Deferred(std::move(name), std::move(parts), {SoundCategory::Impacts, 1});
}

}  // namespace content
