#include "content/prefabs/vehicles/VehicleSounds.h"

#include "content/prefabs/ToneMix.h"
#include "engine/audio/Tone.h"

namespace content {
namespace {

engine::Tone Held(engine::Waveform shape, float frequency, float seconds, float volume,
                  engine::FilterType filter = engine::FilterType::None, float cutoff = 2000) {
  engine::Tone t;
  t.Shape = shape;
  t.Frequency = frequency;
  t.Duration = seconds;
  t.Volume = volume;
  t.Amplitude.Attack = 0.001f;
  t.Amplitude.Decay = 0;
  t.Amplitude.Sustain = 1;
  t.Amplitude.Release = 0;
  t.Filter = filter;
  t.Cutoff = cutoff;
  return t;
}

/// Whole cycles only, so the loop has no click where it wraps.
constexpr float LoopSeconds = 1;

}  // namespace

engine::AudioClipPtr VehicleSounds::EngineIdle() {
  using engine::Waveform;
  static const engine::AudioClipPtr clip = ToneMix::Deferred(
      "EngineIdle",
      {{Held(Waveform::Saw, 40, LoopSeconds, 0.6f, engine::FilterType::LowPass, 300)},
       {Held(Waveform::Square, 80, LoopSeconds, 0.25f, engine::FilterType::LowPass, 400)},
       {Held(Waveform::Noise, 3000, LoopSeconds, 0.1f, engine::FilterType::LowPass, 600)}},
      0.7f);
  return clip;
}

engine::AudioClipPtr VehicleSounds::Explosion() {
  static const engine::AudioClipPtr clip = [] {
    using engine::Waveform;
    engine::Tone crack = Held(Waveform::Noise, 22050, 0.15f, 1, engine::FilterType::LowPass, 4000);
    crack.Amplitude.Release = 0.3f;
    engine::Tone boom = Held(Waveform::Sine, 90, 0.3f, 0.9f);
    boom.EndFrequency = 30;
    boom.Amplitude.Release = 0.6f;
    engine::Tone rumble = Held(Waveform::Noise, 2000, 0.4f, 0.6f, engine::FilterType::LowPass, 250);
    rumble.Amplitude.Release = 1.4f;
    return ToneMix::Deferred("VehicleExplosion", {{crack}, {boom}, {rumble, 0.05f}}, 0.9f);
  }();
  return clip;
}

engine::AudioClipPtr VehicleSounds::Rotor() {
  static const engine::AudioClipPtr clip = [] {
    using engine::Waveform;
    // Eight blade passes a second: short filtered noise thumps over a low hum.
    std::vector<ToneMix::Part> parts;
    for (int i = 0; i < 8; ++i) {
      engine::Tone chop = Held(Waveform::Noise, 6000, 0.03f, 0.8f, engine::FilterType::LowPass, 500);
      chop.Amplitude.Release = 0.06f;
      chop.Seed = static_cast<unsigned>(i + 1);
      parts.push_back({chop, i / 8.0f});
    }
    parts.push_back({Held(Waveform::Triangle, 55, LoopSeconds, 0.3f)});
    return ToneMix::Deferred("HelicopterRotor", std::move(parts), 0.7f, LoopSeconds);
  }();
  return clip;
}

}  // namespace content
