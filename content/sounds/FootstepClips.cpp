/*
 * Builds short footstep sounds from filtered noise bursts and brief sine rings set a few
 * milliseconds apart. The first call to Steps walks all surfaces and variants, has Step work out a
 * list of parts for each pair and hands it to ToneMix under a name such as StepSand2. The clips
 * stay in a function-local static, so later calls only index into it. Variation comes from the
 * variant number alone, so the recipes are the same on every run.
 */
#include "content/sounds/FootstepClips.h"

#include <array>
#include <string>

#include "content/prefabs/ToneMix.h"

namespace content {
namespace {

using engine::FilterType;
using engine::Tone;
using engine::Waveform;
using Part = ToneMix::Part;

// The decay is as long as the hold, so the level slides towards half across the burst instead of
// sitting flat, and a longer grain also fades more slowly.
Tone Grain(float held, float release, FilterType filter, float cutoff, float q, unsigned seed, float hz = 22050) {
  Tone t;
  t.Shape = Waveform::Noise;
  t.Frequency = hz;
  t.Duration = held;
  t.Amplitude = {.Attack = 0.001f, .Decay = held, .Sustain = 0.5f, .Release = release};
  t.Filter = filter;
  t.Cutoff = cutoff;
  t.Resonance = q;
  t.Seed = seed;
  return t;
}

// The tone is held for only 3 ms, so the release is what gives the ring its length.
Tone Ring(float hz, float release) {
  Tone t;
  t.Shape = Waveform::Sine;
  t.Frequency = hz;
  t.Duration = 0.003f;
  t.Amplitude = {.Attack = 0.0005f, .Decay = 0, .Sustain = 1, .Release = release};
  return t;
}

// Variant v moves each recipe a little: pitch `p`, grain `seed`, a few ms of timing `d`.
std::vector<Part> Step(FootstepClips::Surface surface, int v) {
  // The variant number must not be negative, as it indexes this array.
  const float p = std::array{1.0f, 1.06f, 0.95f, 1.03f}[v % 4];
  // Variants 0 to 3 get 0, 4, 8 and 0 ms; the first and last share a delay but differ in pitch.
  const float d = 0.004f * static_cast<float>(v % 3);
  // Seeds lie 37 apart and a recipe adds at most 5, so no two variants of a surface share a seed.
  const auto seed = static_cast<unsigned>(100 + 37 * v);
  switch (surface) {
    case FootstepClips::Surface::Concrete:
      // A hard heel then the sole: two dry clicks over a short low knock.
      return {{Grain(0.006f, 0.02f, FilterType::BandPass, 2400 * p, 1.2f, seed), 0, 1},
              {Grain(0.01f, 0.04f, FilterType::BandPass, 900 * p, 1.5f, seed + 1), 0.002f, 0.7f},
              {Grain(0.005f, 0.02f, FilterType::BandPass, 1800 * p, 1.2f, seed + 2), 0.03f + d, 0.5f}};
    case FootstepClips::Surface::MetalDeck:
      // The plate rings: inharmonic partials that outlast the hit.
      return {{Grain(0.004f, 0.015f, FilterType::BandPass, 3000 * p, 1, seed), 0, 0.7f},
              {Ring(430 * p, 0.18f), 0, 0.5f},
              {Ring(1170 * p, 0.14f), 0, 0.45f},
              {Ring(2380 * p, 0.09f), 0, 0.3f},
              {Grain(0.01f, 0.03f, FilterType::BandPass, 700 * p, 2, seed + 1), 0.02f + d, 0.4f}};
    case FootstepClips::Surface::Sand:
      // Soft and dull: a low shuffle of grains sliding apart, nothing bright.
      return {{Grain(0.05f, 0.08f, FilterType::LowPass, 700 * p, 0.7071f, seed, 9000), 0, 1},
              {Grain(0.03f, 0.05f, FilterType::BandPass, 450 * p, 1, seed + 1), 0.02f + d, 0.6f},
              {Grain(0.02f, 0.04f, FilterType::LowPass, 1100 * p, 0.7071f, seed + 2, 6000), 0.06f, 0.4f}};
    case FootstepClips::Surface::Snow: {
      // Crunch: a quick run of bright crackles as the crust gives, and the pack's squeak.
      std::vector<Part> parts;
      // Crackles start 12 ms apart and drop from level 1 to 0.5. Odd ones shift by at most 8 ms,
      // so they keep their order.
      for (int i = 0; i < 6; ++i)
        parts.push_back({Grain(0.003f, 0.008f, FilterType::BandPass, (3600 + 500 * static_cast<float>(i % 3)) * p, 1.5f,
                               seed + static_cast<unsigned>(i)),
                         0.012f * static_cast<float>(i) + d * static_cast<float>(i % 2),
                         1 - 0.1f * static_cast<float>(i)});
      Tone squeak = Ring(1300 * p, 0.05f);
      squeak.EndFrequency = 900 * p;
      // Replaces the 3 ms set by Ring, giving the fall in pitch time to be heard.
      squeak.Duration = 0.04f;
      parts.push_back({squeak, 0.02f, 0.15f});
      return parts;
    }
  }
  return {};
}

}  // namespace

const char* FootstepClips::Name(Surface surface) {
  switch (surface) {
    case Surface::Concrete:
      return "Concrete";
    case Surface::MetalDeck:
      return "MetalDeck";
    case Surface::Sand:
      return "Sand";
    case Surface::Snow:
      return "Snow";
  }
  return "?";
}

const std::vector<engine::AudioClipPtr>& FootstepClips::Steps(Surface surface) {
  static const auto made = [] {
    std::array<std::vector<engine::AudioClipPtr>, 4> all;
    for (Surface s : Surfaces)
      for (int v = 0; v < Variants; ++v)
        all[static_cast<size_t>(s)].push_back(ToneMix::Deferred(std::string("Step") + Name(s) + std::to_string(v),
                                                                Step(s, v), {SoundCategory::Foley, 1}));
    return all;
  }();
  // The enum value is the index, so the array size and Surfaces have to grow along with the enum.
  return made[static_cast<size_t>(surface)];
}

}  // namespace content
