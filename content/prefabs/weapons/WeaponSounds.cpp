#include "content/prefabs/weapons/WeaponSounds.h"

#include <map>

#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/ToneMix.h"
#include "engine/audio/Tone.h"

namespace content {
namespace {

engine::Tone Tone(engine::Waveform shape, float from, float to, float seconds, float release, float volume,
                  engine::FilterType filter = engine::FilterType::None, float cutoff = 2000) {
  engine::Tone t;
  t.Shape = shape;
  t.Frequency = from;
  t.EndFrequency = to;
  t.Duration = seconds;
  t.Volume = volume;
  t.Amplitude.Attack = 0.002f;
  t.Amplitude.Decay = seconds * 0.6f;
  t.Amplitude.Sustain = 0.3f;
  t.Amplitude.Release = release;
  t.Filter = filter;
  t.Cutoff = cutoff;
  return t;
}

engine::AudioClipPtr Mix(const char* name, std::vector<ToneMix::Part> parts) {
  return ToneMix::Deferred(name, std::move(parts), 0.9f);
}

}  // namespace

engine::AudioClipPtr WeaponSounds::Shot(const WeaponDesign& weapon) {
  static std::map<std::string, engine::AudioClipPtr> made;
  auto& clip = made[weapon.tag];
  if (clip) return clip;
  using engine::FilterType;
  using engine::Waveform;
  const float p = weapon.shotPitch;
  // A noise crack through a closing low-pass over a falling thump; lower pitch reads as heavier.
  clip = Mix(("Shot" + weapon.tag).c_str(),
                {{Tone(Waveform::Noise, 22050, 0, 0.05f * (2 - p), 0.12f / p, 1, FilterType::LowPass, 5000 * p), 0},
                 {Tone(Waveform::Sine, 160 * p, 45 * p, 0.08f, 0.1f, 0.9f), 0},
                 {Tone(Waveform::Noise, 8000, 0, 0.12f, 0.2f, 0.25f, FilterType::LowPass, 900 * p), 0.02f}});
  return clip;
}

engine::AudioClipPtr WeaponSounds::Reload() {
  using engine::Waveform;
  static const engine::AudioClipPtr clip =
      Mix("Reload", {{Tone(Waveform::Square, 900, 600, 0.025f, 0.02f, 0.6f), 0},
                        {Tone(Waveform::Noise, 6000, 0, 0.04f, 0.03f, 0.4f, engine::FilterType::HighPass, 2500), 0.3f},
                        {Tone(Waveform::Square, 1200, 800, 0.03f, 0.02f, 0.7f), 0.55f}});
  return clip;
}

engine::AudioClipPtr WeaponSounds::Dry() {
  static const engine::AudioClipPtr clip =
      Mix("Dry", {{Tone(engine::Waveform::Square, 1800, 1200, 0.015f, 0.015f, 0.6f), 0}});
  return clip;
}

engine::AudioClipPtr WeaponSounds::GrenadeBlast() {
  using engine::FilterType;
  using engine::Waveform;
  static const engine::AudioClipPtr clip =
      Mix("GrenadeBlast", {{Tone(Waveform::Noise, 22050, 0, 0.3f, 1.2f, 1, FilterType::LowPass, 1200), 0},
                              {Tone(Waveform::Sine, 70, 30, 0.4f, 0.8f, 1), 0}});
  return clip;
}

}  // namespace content
