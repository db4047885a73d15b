/*
 * Describes each soldier sound as one or more short synthesized tones and turns them into a
 * deferred clip. An accessor fills its tones through Make, hands them to Sound and keeps the
 * resulting clip in a function-local static, so the description is put together on the first call
 * and later calls return the same pointer.
 */
#include "content/prefabs/players/SoldierSounds.h"

#include "content/prefabs/ToneMix.h"
#include "engine/audio/Tone.h"

namespace content {
namespace {

using engine::FilterType;
using engine::Waveform;

engine::Tone Make(Waveform shape, float from, float to, float seconds, float volume,
                  FilterType filter = FilterType::None, float cutoff = 2000) {
  engine::Tone t;
  t.Shape = shape;
  t.Frequency = from;
  t.EndFrequency = to;
  t.Duration = seconds;
  t.Volume = volume;
  // The attack is a fixed 5 ms, enough to keep the start from clicking, while decay and release
  // scale with the length: a 0.12 s tone gets 0.06 s of each.
  t.Amplitude.Attack = 0.005f;
  t.Amplitude.Decay = seconds * 0.5f;
  t.Amplitude.Sustain = 0.5f;
  t.Amplitude.Release = seconds * 0.5f;
  t.Filter = filter;
  t.Cutoff = cutoff;
  return t;
}

engine::AudioClipPtr Sound(const char* name, SoundCategory category, std::vector<ToneMix::Part> parts) {
  return ToneMix::Deferred(name, std::move(parts), {category, 1});
}

}  // namespace

void SoldierSounds::All() {
  // The returned pointers can be dropped because each accessor's static keeps its clip alive. A
  // new sound must be added to this list too, or All will not make it.
  for (auto make : {Jump, Land, ZoomIn, ZoomOut, ChangeWeapon, Hit}) make();
}

// Each made once per process and shared by every soldier.
engine::AudioClipPtr SoldierSounds::Jump() {
  static const auto clip =
      Sound("Jump", SoundCategory::Foley, {{Make(Waveform::Noise, 6000, 0, 0.12f, 0.5f, FilterType::LowPass, 1500)}});
  return clip;
}
engine::AudioClipPtr SoldierSounds::Land() {
  // The body's thud with the boots' scuff, which is what a small speaker carries.
  static const auto clip =
      Sound("Land", SoundCategory::Foley,
            {{Make(Waveform::Sine, 110, 50, 0.1f, 0.9f, FilterType::LowPass, 400), 0, 0.4f},
             {Make(Waveform::Noise, 22050, 0, 0.06f, 0.6f, FilterType::BandPass, 700), 0, 1},
             {Make(Waveform::Noise, 22050, 0, 0.03f, 0.4f, FilterType::BandPass, 2200), 0.01f, 0.6f}});
  return clip;
}
engine::AudioClipPtr SoldierSounds::ZoomIn() {
  static const auto clip =
      Sound("ZoomIn", SoundCategory::Interface, {{Make(Waveform::Triangle, 500, 1100, 0.08f, 0.5f)}});
  return clip;
}
engine::AudioClipPtr SoldierSounds::ZoomOut() {
  // ZoomIn's sweep reversed, 1100 down to 500 with the same length and volume; change the two
  // together to keep them a pair.
  static const auto clip =
      Sound("ZoomOut", SoundCategory::Interface, {{Make(Waveform::Triangle, 1100, 500, 0.08f, 0.5f)}});
  return clip;
}
engine::AudioClipPtr SoldierSounds::ChangeWeapon() {
  static const auto clip = Sound("ChangeWeapon", SoundCategory::Foley,
                                 {{Make(Waveform::Square, 700, 1400, 0.05f, 0.5f, FilterType::LowPass, 3000)}});
  return clip;
}
engine::AudioClipPtr SoldierSounds::Hit() {
  // A falling saw carries the sound for 0.15 s, and the noise burst marks only its first moments.
  static const auto clip = Sound("Hit", SoundCategory::Voice,
                                 {{Make(Waveform::Saw, 220, 120, 0.15f, 0.7f, FilterType::LowPass, 900)},
                                  {Make(Waveform::Noise, 22050, 0, 0.04f, 0.5f, FilterType::BandPass, 900), 0, 0.6f}});
  return clip;
}

}  // namespace content
