#include "content/prefabs/players/SoldierSounds.h"

#include "content/prefabs/ToneMix.h"
#include "engine/audio/Tone.h"

namespace content {
namespace {

using engine::FilterType;
using engine::Waveform;

engine::AudioClipPtr Sound(const char* name, Waveform shape, float from, float to, float seconds, float volume,
                           FilterType filter = FilterType::None, float cutoff = 2000) {
  engine::Tone t;
  t.Shape = shape;
  t.Frequency = from;
  t.EndFrequency = to;
  t.Duration = seconds;
  t.Volume = volume;
  t.Amplitude.Attack = 0.005f;
  t.Amplitude.Decay = seconds * 0.5f;
  t.Amplitude.Sustain = 0.5f;
  t.Amplitude.Release = seconds * 0.5f;
  t.Filter = filter;
  t.Cutoff = cutoff;
  return ToneMix::Deferred(name, {{t}}, 0.8f);
}

}  // namespace

// Each made once per process and shared by every soldier.
engine::AudioClipPtr SoldierSounds::Jump() {
  static const auto clip = Sound("Jump", Waveform::Noise, 6000, 0, 0.12f, 0.5f, FilterType::LowPass, 1500);
  return clip;
}
engine::AudioClipPtr SoldierSounds::Land() {
  static const auto clip = Sound("Land", Waveform::Sine, 110, 50, 0.1f, 0.9f, FilterType::LowPass, 400);
  return clip;
}
engine::AudioClipPtr SoldierSounds::ZoomIn() {
  static const auto clip = Sound("ZoomIn", Waveform::Triangle, 500, 1100, 0.08f, 0.5f);
  return clip;
}
engine::AudioClipPtr SoldierSounds::ZoomOut() {
  static const auto clip = Sound("ZoomOut", Waveform::Triangle, 1100, 500, 0.08f, 0.5f);
  return clip;
}
engine::AudioClipPtr SoldierSounds::ChangeWeapon() {
  static const auto clip = Sound("ChangeWeapon", Waveform::Square, 700, 1400, 0.05f, 0.5f, FilterType::LowPass, 3000);
  return clip;
}
engine::AudioClipPtr SoldierSounds::Hit() {
  static const auto clip = Sound("Hit", Waveform::Saw, 220, 120, 0.15f, 0.7f, FilterType::LowPass, 900);
  return clip;
}

}  // namespace content
