/*
 * Defines the game's one-shot effects as short recipes of synthesised tones. Make shapes a tone,
 * Filtered and Seeded adjust it, and Mix bundles the tones with a category and play volume into a
 * clip. Each effect function keeps its clip in a function-local static, so the first call creates
 * it and later calls return the same one. To change a sound, edit its recipe; to add one, define
 * it here and also list it in All.
 */
#include "content/sounds/EffectSounds.h"

#include <initializer_list>
#include <vector>

#include "content/prefabs/ToneMix.h"
#include "content/sounds/SoundLevels.h"
#include "engine/audio/Tone.h"

namespace content {
namespace {

using engine::AudioClipPtr;
using engine::FilterType;
using engine::Tone;
using engine::Waveform;
using C = SoundCategory;

// Builds a tone that moves from one frequency towards another, with an envelope scaled to its
// length. The level peaks after the attack, falls to 0.6 and holds there, and the release follows
// the duration, so the tone is heard for about seconds + release. A tone of 0.1 s with the default
// release therefore lasts about 0.15 s.
Tone Make(Waveform shape, float from, float to, float seconds, float release = 0.05f, float volume = 0.8f) {
  Tone t;
  t.Shape = shape;
  t.Frequency = from;
  t.EndFrequency = to;
  t.Duration = seconds;
  t.Volume = volume;
  // The attack is fixed at 4 ms to soften the onset, so it takes up a large share of very short
  // tones. In a 0.01 s tone the attack and the 5 ms decay together leave only 1 ms of steady
  // level.
  t.Amplitude.Attack = 0.004f;
  t.Amplitude.Decay = seconds * 0.5f;
  t.Amplitude.Sustain = 0.6f;
  t.Amplitude.Release = release;
  return t;
}

// Takes the tone by value and returns the changed copy, so calls can be nested inside a recipe's
// braces without named variables.
Tone Filtered(Tone t, FilterType filter, float cutoff) {
  t.Filter = filter;
  t.Cutoff = cutoff;
  return t;
}

using Part = ToneMix::Part;

// Made the first time the effect plays where sound comes out, so silent runs never make it.
// `volume` is the sound manager's play volume of the clip, which its level makes up for.
AudioClipPtr Mix(const char* name, SoundCategory category, std::initializer_list<Part> parts, float volume = 1) {
  // The parts are copied into a vector because an initializer list's storage lasts only for the
  // calling expression, while the mixing happens later. The category and volume travel with them,
  // so a clip's level is settled here and not by the code that plays it.
  return ToneMix::Deferred(name, std::vector<Part>(parts), {category, volume});
}

// Gives a noise tone its own random sequence. LowHP uses seed 2 for its second beat, so the two
// noise ticks are not copies of each other.
Tone Seeded(Tone t, unsigned seed) {
  t.Seed = seed;
  return t;
}

// One clip per effect and process; every scene shares them.
#define CONTENT_EFFECT(Name, ...)                 \
  AudioClipPtr EffectSounds::Name() {             \
    static const AudioClipPtr clip = __VA_ARGS__; \
    return clip;                                  \
  }

}  // namespace

void EffectSounds::All() {
  // Calling each function once is enough to create its clip; the returned pointer can be dropped
  // because the static inside the function keeps the clip alive. The braced list needs a single
  // element type, so every entry has to be a static function with no parameters that returns an
  // AudioClipPtr.
  for (auto make : {Click,           Close,
                    Start,           CountingCoin,
                    Headshot,        EnemyKilled,
                    PlayerDeath,     LootPickUp,
                    HealthPickUp,    PanelEnable,
                    LowHP,           OutOfAmmo,
                    MissionStart,    MissionAccomplished,
                    HeadShotEffect,  EnemyKilledEffect,
                    BulletShellFall, DryGunShot,
                    PanelMove,       ZombieAttack,
                    ZombieHit,       TextType,
                    TextType2,       BulletPass})
    make();
}

// A row holds a tone, its start in seconds and its level; values left out take the Part defaults.
// Click plays a 30 ms square slide and a 4 ms noise burst at half level, both from time 0.
// Melodies are chained by start times: MissionAccomp holds three notes for 0.12 s and starts the
// next ones at 0.12, 0.24 and 0.36, so each release rings under the following note. Changing a
// note's length therefore means moving the later starts. A number after the rows, such as
// CountingCoin's 0.2, must match the volume the sound manager plays that clip at.
CONTENT_EFFECT(Click,
               Mix("ClickBtn", C::Interface,
                   {{Make(Waveform::Square, 1400, 700, 0.03f, 0.02f)},
                    {Filtered(Make(Waveform::Noise, 22050, 0, 0.004f, 0.01f), FilterType::BandPass, 3000), 0, 0.5f}}))
CONTENT_EFFECT(Close, Mix("CloseBtn", C::Interface, {{Make(Waveform::Square, 900, 380, 0.06f, 0.03f)}}))
CONTENT_EFFECT(Start, Mix("StartBtn", C::Interface,
                          {{Make(Waveform::Triangle, 660, 0, 0.08f)},
                           {Make(Waveform::Triangle, 990, 0, 0.14f, 0.12f), 0.08f}}))
CONTENT_EFFECT(CountingCoin, Mix("CountingCoin", C::Ticks,
                                 {{Make(Waveform::Sine, 1800, 0, 0.03f, 0.03f)},
                                  {Make(Waveform::Sine, 2700, 0, 0.05f, 0.05f), 0.03f, 0.7f}},
                                 0.2f))
CONTENT_EFFECT(Headshot, Mix("Headshot", C::Interface,
                             {{Make(Waveform::Saw, 2200, 1500, 0.12f, 0.1f), 0, 0.5f},
                              {Make(Waveform::Sine, 1320, 0, 0.25f, 0.2f)}}))
CONTENT_EFFECT(EnemyKilled, Mix("EnemyKilled", C::Interface,
                                {{Make(Waveform::Triangle, 160, 55, 0.15f, 0.1f)},
                                 {Make(Waveform::Triangle, 880, 0, 0.2f, 0.2f), 0.05f, 0.6f}}))
CONTENT_EFFECT(PlayerDeath,
               Mix("PlayerDeath", C::Voice,
                   {{Filtered(Make(Waveform::Saw, 320, 55, 0.9f, 0.4f), FilterType::LowPass, 1400)},
                    {Filtered(Make(Waveform::Noise, 22050, 0, 0.5f, 0.4f, 0.3f), FilterType::BandPass, 700), 0, 0.5f}}))
CONTENT_EFFECT(LootPickUp, Mix("LootPickUp", C::Interface,
                               {{Make(Waveform::Sine, 784, 0, 0.05f)},
                                {Make(Waveform::Sine, 988, 0, 0.05f), 0.06f},
                                {Make(Waveform::Sine, 1175, 0, 0.1f, 0.1f), 0.12f}}))
CONTENT_EFFECT(HealthPickUp, Mix("HealthPickUp", C::Interface, {{Make(Waveform::Triangle, 440, 880, 0.3f, 0.15f)}}))
CONTENT_EFFECT(PanelEnable, Mix("PanelEnable", C::Interface, {{Make(Waveform::Sine, 500, 820, 0.12f, 0.08f)}}))
// A heartbeat: the low thump is felt on big speakers, its upper partials and the valve's tick
// carry it on small ones.
CONTENT_EFFECT(LowHP,
               Mix("LowHP", C::Interface,
                   {{Make(Waveform::Sine, 70, 50, 0.1f, 0.08f), 0, 0.3f},
                    {Filtered(Make(Waveform::Saw, 140, 100, 0.08f, 0.08f), FilterType::BandPass, 520), 0, 0.9f},
                    {Filtered(Make(Waveform::Noise, 22050, 0, 0.015f, 0.04f), FilterType::BandPass, 700), 0, 0.9f},
                    {Make(Waveform::Sine, 65, 45, 0.1f, 0.12f), 0.22f, 0.25f},
                    {Filtered(Make(Waveform::Saw, 130, 90, 0.08f, 0.1f), FilterType::BandPass, 480), 0.22f, 0.7f},
                    {Filtered(Seeded(Make(Waveform::Noise, 22050, 0, 0.015f, 0.04f), 2), FilterType::BandPass, 600),
                     0.22f, 0.7f}}))
CONTENT_EFFECT(OutOfAmmo, Mix("OutOfAmmo", C::Interface,
                              {{Make(Waveform::Square, 220, 0, 0.07f)}, {Make(Waveform::Square, 165, 0, 0.1f), 0.12f}}))
CONTENT_EFFECT(MissionStart,
               Mix("MissionStart", C::Interface,
                   {{Filtered(Make(Waveform::Saw, 392, 0, 0.15f), FilterType::LowPass, 1800)},
                    {Filtered(Make(Waveform::Saw, 523, 0, 0.15f), FilterType::LowPass, 1800), 0.15f},
                    {Filtered(Make(Waveform::Saw, 659, 0, 0.4f, 0.3f), FilterType::LowPass, 1800), 0.3f}}))
CONTENT_EFFECT(MissionAccomplished, Mix("MissionAccomp", C::Interface,
                                        {{Make(Waveform::Triangle, 523, 0, 0.12f)},
                                         {Make(Waveform::Triangle, 659, 0, 0.12f), 0.12f},
                                         {Make(Waveform::Triangle, 784, 0, 0.12f), 0.24f},
                                         {Make(Waveform::Triangle, 1047, 0, 0.5f, 0.4f), 0.36f}}))
CONTENT_EFFECT(HeadShotEffect,
               Mix("HeadShotEffect", C::Impacts,
                   {{Filtered(Make(Waveform::Noise, 22050, 0, 0.04f, 0.05f), FilterType::HighPass, 2500)},
                    {Make(Waveform::Sine, 2000, 1200, 0.1f, 0.1f), 0, 0.6f}}))
// The blow's low thud with the crunch that tells it on a phone.
CONTENT_EFFECT(EnemyKilledEffect,
               Mix("EnemyKilledEffect", C::Impacts,
                   {{Filtered(Make(Waveform::Noise, 22050, 0, 0.08f, 0.12f), FilterType::LowPass, 900)},
                    {Make(Waveform::Sine, 110, 40, 0.15f, 0.1f), 0, 0.4f},
                    {Filtered(Make(Waveform::Noise, 22050, 0, 0.06f, 0.1f), FilterType::BandPass, 1200), 0, 0.9f}}))
CONTENT_EFFECT(BulletShellFall, Mix("BulletShellFall", C::Ticks,
                                    {{Make(Waveform::Sine, 3100, 0, 0.01f, 0.08f, 0.5f)},
                                     {Make(Waveform::Sine, 4300, 0, 0.01f, 0.06f, 0.4f), 0.09f},
                                     {Make(Waveform::Sine, 3600, 0, 0.01f, 0.05f, 0.3f), 0.16f}},
                                    0.7f))
CONTENT_EFFECT(DryGunShot, Mix("DryGunShot", C::Foley,
                               {{Filtered(Make(Waveform::Noise, 22050, 0, 0.015f, 0.02f), FilterType::HighPass, 3000)},
                                {Make(Waveform::Square, 1800, 900, 0.01f, 0.01f), 0, 0.4f}}))
CONTENT_EFFECT(PanelMove,
               Mix("PanelMove", C::Interface,
                   {{Filtered(Make(Waveform::Noise, 22050, 0, 0.18f, 0.12f, 0.5f), FilterType::LowPass, 1400)}}))
CONTENT_EFFECT(ZombieAttack,
               Mix("ZombieAttack", C::Voice,
                   {{Filtered(Make(Waveform::Saw, 130, 75, 0.45f, 0.2f), FilterType::LowPass, 900)},
                    {Filtered(Make(Waveform::Noise, 400, 0, 0.4f, 0.2f), FilterType::LowPass, 500), 0, 0.5f},
                    {Filtered(Make(Waveform::Saw, 260, 150, 0.4f, 0.2f, 0.5f), FilterType::BandPass, 650), 0, 0.6f}}))
CONTENT_EFFECT(ZombieHit,
               Mix("ZombieHit", C::Impacts,
                   {{Filtered(Make(Waveform::Noise, 22050, 0, 0.06f, 0.1f), FilterType::LowPass, 900)},
                    {Make(Waveform::Sine, 140, 60, 0.1f, 0.06f), 0, 0.5f},
                    {Filtered(Make(Waveform::Noise, 22050, 0, 0.04f, 0.06f), FilterType::BandPass, 1000), 0, 0.9f}}))
CONTENT_EFFECT(BulletPass,
               Mix("BulletPass", C::Impacts,
                   {{Filtered(Make(Waveform::Noise, 22050, 0, 0.02f, 0.14f, 0.6f), FilterType::HighPass, 2200)},
                    {Make(Waveform::Sine, 2600, 700, 0.01f, 0.12f, 0.25f)}}))
CONTENT_EFFECT(TextType,
               Mix("TextType", C::Ticks,
                   {{Filtered(Make(Waveform::Noise, 22050, 0, 0.012f, 0.015f), FilterType::HighPass, 2000)}}, 0.15f))
CONTENT_EFFECT(TextType2,
               Mix("TextType2", C::Ticks, {{Make(Waveform::Square, 2400, 1800, 0.012f, 0.012f, 0.5f)}}, 0.15f))

}  // namespace content
