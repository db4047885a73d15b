/*
 * Synthesizes the vehicle sounds from short lists of tones, with no recorded files. Each getter
 * makes its clip on the first call, keeps it in a local static and returns that same clip from
 * then on. The two loops layer steady drones with evenly spaced noise pulses and pass the parts to
 * ToneMix, while the explosion comes from Blast.
 */
#include "content/prefabs/vehicles/VehicleSounds.h"

#include "content/prefabs/ToneMix.h"
#include "content/sounds/Blast.h"
#include "engine/audio/Tone.h"

namespace content {
namespace {

using engine::FilterType;
using engine::Waveform;

// A tone at constant level: a 1 ms attack, no decay and no release. Callers that want a tail set
// Amplitude.Release afterwards.
engine::Tone Held(Waveform shape, float frequency, float seconds, float volume, FilterType filter = FilterType::None,
                  float cutoff = 2000, float q = 0.7071f) {
  engine::Tone t;
  t.Shape = shape;
  t.Frequency = frequency;
  t.Duration = seconds;
  t.Volume = volume;
  t.Amplitude = {.Attack = 0.001f, .Decay = 0, .Sustain = 1, .Release = 0};
  t.Filter = filter;
  t.Cutoff = cutoff;
  t.Resonance = q;
  return t;
}

/// Whole cycles of every drone, so the loop runs on unbroken.
constexpr float LoopSeconds = 1;

}  // namespace

engine::AudioClipPtr VehicleSounds::EngineIdle() {
  static const engine::AudioClipPtr clip = [] {
    // At one second the drones complete 40 and 80 cycles, so the end meets the start.
    std::vector<ToneMix::Part> parts{
        {Held(Waveform::Saw, 40, LoopSeconds, 0.6f, FilterType::LowPass, 600)},
        {Held(Waveform::Square, 80, LoopSeconds, 0.25f, FilterType::LowPass, 400)},
        {Held(Waveform::Noise, 3000, LoopSeconds, 0.1f, FilterType::LowPass, 600)},
    };
    // Forty firings a second: the exhaust's rasp that small speakers carry.
    for (int i = 0; i < 40; ++i) {
      // Lasts 4 ms plus a 12 ms tail, less than the 25 ms between firings. The last starts at
      // 0.975 s and is over by 0.991 s, before the loop's end.
      engine::Tone fire = Held(Waveform::Noise, 22050, 0.004f, 0.5f, FilterType::BandPass, 1100, 1.2f);
      fire.Amplitude.Release = 0.012f;
      // A seed for each firing, so the noise does not repeat forty times over.
      fire.Seed = static_cast<unsigned>(i + 1);
      parts.push_back({fire, static_cast<float>(i) / 40, i % 2 ? 1.4f : 2.0f});
    }
    return ToneMix::Loop("EngineIdle", std::move(parts), {SoundCategory::Vehicles, 1}, LoopSeconds);
  }();
  return clip;
}

engine::AudioClipPtr VehicleSounds::Explosion() {
  static const engine::AudioClipPtr clip = Blast::Make("VehicleExplosion", 1.25f);
  return clip;
}

engine::AudioClipPtr VehicleSounds::Rotor() {
  static const engine::AudioClipPtr clip = [] {
    // Eight blade passes a second: filtered noise thumps with the blade's slap over a low hum.
    std::vector<ToneMix::Part> parts;
    // Thumps start every 0.125 s and last 0.09 s with their tails, so they stay apart.
    for (int i = 0; i < 8; ++i) {
      engine::Tone chop = Held(Waveform::Noise, 6000, 0.03f, 0.8f, FilterType::LowPass, 500);
      chop.Amplitude.Release = 0.06f;
      chop.Seed = static_cast<unsigned>(i + 1);
      parts.push_back({chop, static_cast<float>(i) / 8});
      engine::Tone slap = Held(Waveform::Noise, 22050, 0.01f, 0.5f, FilterType::BandPass, 900, 1);
      slap.Amplitude.Release = 0.04f;
      // Seeds 20 to 27 keep clear of the thumps' 1 to 8.
      slap.Seed = static_cast<unsigned>(i + 20);
      parts.push_back({slap, static_cast<float>(i) / 8, 0.5f});
    }
    parts.push_back({Held(Waveform::Triangle, 55, LoopSeconds, 0.3f)});
    return ToneMix::Loop("HelicopterRotor", std::move(parts), {SoundCategory::Vehicles, 1}, LoopSeconds);
  }();
  return clip;
}

}  // namespace content
