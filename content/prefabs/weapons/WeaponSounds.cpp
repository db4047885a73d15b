#include "content/prefabs/weapons/WeaponSounds.h"

#include <map>
#include <mutex>

#include "content/prefabs/ToneMix.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/sounds/Blast.h"
#include "engine/audio/Tone.h"

namespace content {
namespace {

using engine::FilterType;
using engine::Tone;
using engine::Waveform;
using Part = ToneMix::Part;

Tone Burst(Waveform shape, float hz, float held, float release, FilterType filter = FilterType::None,
           float cutoff = 2000, float q = 0.7071f, unsigned seed = 1) {
  Tone t;
  t.Shape = shape;
  t.Frequency = hz;
  t.Duration = held;
  t.Amplitude = {.Attack = 0.0005f, .Decay = held, .Sustain = 0.5f, .Release = release};
  t.Filter = filter;
  t.Cutoff = cutoff;
  t.Resonance = q;
  t.Seed = seed;
  return t;
}

Tone Noise(float held, float release, FilterType filter, float cutoff, float q = 0.7071f, unsigned seed = 1) {
  return Burst(Waveform::Noise, 22050, held, release, filter, cutoff, q, seed);
}

// How one gun speaks: a transient (crack), a body (the bore's resonance and the punch), a tail
// (the report rolling off), and for the long guns echoes from far walls.
struct Voice {
  float crackHz, crackSeconds;  // band of the transient and how long it cracks
  float bodyHz, bodyQ, bodySeconds;
  float punchHz, punch;  // the low thump's start and weight
  float tailCutoff, tailSeconds, tail;
  float mechHz = 0;  // the action's clack (0: none heard over the shot)
  int echoes = 0;
};

Voice VoiceOf(const WeaponDesign& w) {
  // Each class its own character; each gun of a class its own colour within it.
  static const std::map<std::string, Voice> voices{
      // pistol: a dry snap, short body, little tail
      {"TT33", {3200, 0.004f, 1600, 1.4f, 0.05f, 240, 0.3f, 3000, 0.16f, 0.2f, 2600}},
      // rifles: a crack and a full body
      {"AK47", {2200, 0.006f, 380, 1.2f, 0.1f, 120, 0.7f, 1200, 0.35f, 0.45f}},
      {"M4A1", {4200, 0.005f, 800, 1.0f, 0.07f, 150, 0.4f, 2400, 0.3f, 0.35f}},
      {"SCAR", {2800, 0.007f, 560, 1.6f, 0.11f, 100, 0.5f, 800, 0.45f, 0.3f}},
      {"G36C", {5200, 0.004f, 1200, 0.9f, 0.06f, 180, 0.3f, 4000, 0.25f, 0.3f}},
      // submachine guns: quick and mechanical, the action's clack in it
      {"MP5", {2600, 0.004f, 2200, 1.8f, 0.05f, 200, 0.25f, 1600, 0.16f, 0.2f, 3400}},
      {"UMP45", {1700, 0.005f, 600, 2.5f, 0.07f, 110, 0.5f, 1400, 0.2f, 0.3f, 2200}},
      {"P90", {4800, 0.003f, 3000, 1.8f, 0.04f, 260, 0.2f, 4200, 0.14f, 0.2f, 4400}},
      // shotgun: a boom
      {"SPAS12", {1500, 0.01f, 150, 0.8f, 0.18f, 65, 1.6f, 600, 0.6f, 0.7f}},
      // sniper: a hard crack, a long report, echoes
      {"AWM", {3600, 0.01f, 330, 1.0f, 0.12f, 90, 0.5f, 2600, 0.9f, 0.4f, 0, 2}},
  };
  const auto it = voices.find(w.tag);
  if (it != voices.end()) return it->second;
  return voices.at("M4A1");
}

std::vector<Part> Shot(const Voice& v, int variant) {
  // Variants differ in grain, a few per cent of pitch and a shade of brightness.
  static constexpr float kPitch[] = {1, 1.04f, 0.965f, 1.07f};
  static constexpr float kBright[] = {1, 0.9f, 1.12f, 0.95f};
  const float p = kPitch[variant % 4], b = kBright[variant % 4];
  const auto seed = static_cast<unsigned>(11 + variant * 7919);
  std::vector<Part> parts{
      {Noise(v.crackSeconds, v.crackSeconds * 2, FilterType::BandPass, v.crackHz * p * b, 0.8f, seed), 0, 1},
      {Burst(Waveform::Sine, v.crackHz * 0.5f * p, 0.002f, 0.006f), 0, 0.5f},
      {Noise(v.bodySeconds * 0.3f, v.bodySeconds, FilterType::BandPass, v.bodyHz * p, v.bodyQ, seed + 1), 0.001f, 0.9f},
      {Burst(Waveform::Sine, v.punchHz * p, 0.02f, 0.08f), 0, v.punch},
      {Noise(0.03f, v.tailSeconds, FilterType::LowPass, v.tailCutoff * b, 0.7071f, seed + 2), 0.01f, v.tail},
  };
  parts[3].Sound.EndFrequency = v.punchHz * p * 0.45f;
  if (v.mechHz > 0)
    parts.push_back(
        {Burst(Waveform::Square, v.mechHz * p, 0.003f, 0.02f, FilterType::BandPass, v.mechHz * p, 2), 0.025f, 0.35f});
  for (int e = 1; e <= v.echoes; ++e) {
    // Each echo later, fainter and duller: the far wall sends back mostly the low report.
    const float at = 0.22f * static_cast<float>(e) + 0.05f * static_cast<float>(variant % 2);
    parts.push_back(
        {Noise(0.04f, v.tailSeconds * 0.7f, FilterType::LowPass, v.tailCutoff * 0.7f / e, 0.7071f, seed + 3 + e), at,
         0.5f / static_cast<float>(e)});
    parts.push_back(
        {Noise(0.01f, 0.05f, FilterType::BandPass, v.bodyHz, 1, seed + 9 + e), at, 0.4f / static_cast<float>(e)});
  }
  return parts;
}

}  // namespace

const std::vector<engine::AudioClipPtr>& WeaponSounds::Shots(const WeaponDesign& weapon) {
  static std::mutex lock;
  static std::map<std::string, std::vector<engine::AudioClipPtr>> made;
  std::lock_guard guard(lock);
  auto& clips = made[weapon.tag];
  if (!clips.empty()) return clips;
  const Voice voice = VoiceOf(weapon);
  for (int variant = 0; variant < 4; ++variant)
    clips.push_back(ToneMix::Deferred("Shot" + weapon.tag + std::to_string(variant), Shot(voice, variant),
                                      {SoundCategory::Weapons, 1}));
  return clips;
}

engine::AudioClipPtr WeaponSounds::Reload() {
  // Magazine catch and slide out, the new one slid in and seated, the bolt pulled and let go.
  static const engine::AudioClipPtr clip =
      ToneMix::Deferred("Reload",
                        {{Noise(0.004f, 0.01f, FilterType::BandPass, 3500, 1.5f, 3), 0, 0.9f},
                         {Noise(0.08f, 0.05f, FilterType::BandPass, 1600, 2, 4), 0.04f, 0.35f},
                         {Noise(0.05f, 0.03f, FilterType::BandPass, 1300, 2, 5), 0.42f, 0.35f},
                         {Burst(Waveform::Sine, 180, 0.02f, 0.06f), 0.5f, 0.7f},
                         {Noise(0.005f, 0.015f, FilterType::BandPass, 2500, 1.5f, 6), 0.5f, 1},
                         {Noise(0.05f, 0.03f, FilterType::BandPass, 1100, 1.5f, 7), 0.74f, 0.4f},
                         {Noise(0.004f, 0.01f, FilterType::BandPass, 3000, 1.5f, 8), 0.74f, 0.7f},
                         {Noise(0.004f, 0.012f, FilterType::BandPass, 2800, 1.5f, 9), 0.88f, 1},
                         {Burst(Waveform::Sine, 2200, 0.005f, 0.12f), 0.88f, 0.25f},
                         {Burst(Waveform::Sine, 300, 0.01f, 0.04f), 0.88f, 0.5f}},
                        {SoundCategory::Foley, 0.8f});
  return clip;
}

engine::AudioClipPtr WeaponSounds::Dry() {
  static const engine::AudioClipPtr clip =
      ToneMix::Deferred("Dry",
                        {{Burst(Waveform::Square, 1800, 0.004f, 0.015f, FilterType::BandPass, 1800, 1.5f), 0, 0.6f},
                         {Noise(0.003f, 0.01f, FilterType::BandPass, 3200, 1.2f, 2), 0, 0.8f}},
                        {SoundCategory::Foley, 0.8f});
  return clip;
}

engine::AudioClipPtr WeaponSounds::GrenadeBlast() {
  static const engine::AudioClipPtr clip = Blast::Make("GrenadeBlast", 1);
  return clip;
}

}  // namespace content
