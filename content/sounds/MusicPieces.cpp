#include "content/sounds/MusicPieces.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "engine/audio/Sequencer.h"

namespace content {
namespace {

using engine::AudioClipPtr;
using engine::FilterType;
using engine::Note;
using engine::Sequencer;
using engine::Tone;
using engine::Waveform;

// A looping groove: one chord per bar, with bass, pad, arpeggio and optional drums.
struct Groove {
  const char* name;
  float tempo;
  int root;            // MIDI note of the key's tonic (octave 3)
  bool minor;
  std::array<int, 4> chords;  // scale degrees 0..6, one per bar
  Waveform lead;
  bool drums;
  float leadCutoff;
};

constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};

int Degree(const Groove& g, int degree) {
  const auto& scale = g.minor ? kMinor : kMajor;
  return g.root + scale[degree % 7] + 12 * (degree / 7);
}

Tone Instrument(Waveform shape, float attack, float release, float volume, FilterType filter = FilterType::None,
                float cutoff = 2000) {
  Tone t;
  t.Shape = shape;
  t.Volume = volume;
  t.Amplitude.Attack = attack;
  t.Amplitude.Decay = 0.1f;
  t.Amplitude.Sustain = 0.7f;
  t.Amplitude.Release = release;
  t.Filter = filter;
  t.Cutoff = cutoff;
  return t;
}

Tone Drum(Waveform shape, float from, float to, float release, float volume, FilterType filter, float cutoff) {
  Tone t = Instrument(shape, 0.002f, release, volume, filter, cutoff);
  t.Frequency = from;
  t.EndFrequency = to;
  t.Amplitude.Sustain = 0.3f;
  return t;
}

// The piece is synthesized only when first needed (where sound comes out), so a silent run never
// makes it; cut to its exact length so the loop point falls on the downbeat.
AudioClipPtr Exact(const char* name, Sequencer score, float beats) {
  const int rate = engine::SampleBuffer::DefaultRate;
  const auto frames = static_cast<int>(beats * score.BeatSeconds() * static_cast<float>(rate));
  return engine::AudioClip::Deferred(name, frames, 1, rate, [score = std::move(score), beats, frames] {
    engine::SampleBuffer buffer = score.Render(beats, rate);
    buffer.Normalize(0.8f);
    const auto& samples = buffer.Samples();
    return std::vector<float>(samples.begin(), samples.begin() + std::min<size_t>(samples.size(), frames));
  });
}

AudioClipPtr Loop(const Groove& g) {
  Sequencer seq(g.tempo);
  std::vector<Note> bass, pad, arp, kick, snare, hat;
  for (int bar = 0; bar < 4; ++bar) {
    const float at = bar * 4.0f;
    const int chord = g.chords[bar];
    const std::array<int, 3> triad{Degree(g, chord), Degree(g, chord + 2), Degree(g, chord + 4)};
    bass.push_back({at, 1.5f, triad[0] - 12, 0.9f});
    bass.push_back({at + 2, 1.5f, triad[0] - 12, 0.8f});
    for (int n : triad) pad.push_back({at, 3.8f, n, 0.5f});
    for (int step = 0; step < 8; ++step) arp.push_back({at + step * 0.5f, 0.4f, triad[step % 3] + 12, step % 2 ? 0.6f : 0.9f});
    if (!g.drums) continue;
    for (int beat = 0; beat < 4; ++beat) {
      (beat % 2 ? snare : kick).push_back({at + beat, 0.1f, -1, 1});
      hat.push_back({at + beat + 0.5f, 0.05f, -1, 0.6f});
    }
  }
  seq.AddTrack(Instrument(Waveform::Triangle, 0.01f, 0.08f, 0.9f), bass, 0.8f);
  seq.AddTrack(Instrument(Waveform::Saw, 0.3f, 0.15f, 0.3f, FilterType::LowPass, 900), pad, 0.5f);
  seq.AddTrack(Instrument(g.lead, 0.005f, 0.08f, 0.6f, FilterType::LowPass, g.leadCutoff), arp, 0.45f);
  if (g.drums) {
    seq.AddTrack(Drum(Waveform::Sine, 130, 45, 0.1f, 1, FilterType::None, 2000), kick, 0.9f);
    seq.AddTrack(Drum(Waveform::Noise, 22050, 0, 0.08f, 0.6f, FilterType::HighPass, 1500), snare, 0.5f);
    seq.AddTrack(Drum(Waveform::Noise, 22050, 0, 0.03f, 0.4f, FilterType::HighPass, 6000), hat, 0.3f);
  }
  return Exact(g.name, std::move(seq), 16);
}

// A short piece played once: the notes of `line` one after another, held on the last.
AudioClipPtr Phrase(const char* name, float tempo, std::initializer_list<int> line, Waveform shape) {
  Sequencer seq(tempo);
  std::vector<Note> notes, low;
  float beat = 0;
  for (int pitch : line) {
    notes.push_back({beat, 0.9f, pitch, 0.9f});
    beat += 1;
  }
  notes.back().Beats = 3;
  low.push_back({0, beat + 2, *line.begin() - 12, 0.7f});
  seq.AddTrack(Instrument(shape, 0.01f, 0.4f, 0.7f, FilterType::LowPass, 2500), notes);
  seq.AddTrack(Instrument(Waveform::Triangle, 0.05f, 0.5f, 0.6f), low, 0.7f);
  return Exact(name, std::move(seq), beat + 3);
}

#define CONTENT_MUSIC(Name, ...)                  \
  AudioClipPtr MusicPieces::Name() {              \
    static const AudioClipPtr clip = __VA_ARGS__; \
    return clip;                                  \
  }

}  // namespace

CONTENT_MUSIC(LandingScreen, Loop({"LandingScreenMusic", 96, 55, true, {0, 5, 2, 6}, Waveform::Triangle, false, 2400}))
CONTENT_MUSIC(City, Loop({"CityBGMusic", 118, 52, true, {0, 5, 3, 4}, Waveform::Square, true, 1800}))
CONTENT_MUSIC(Desert, Loop({"DesertBGMusic", 104, 50, true, {0, 1, 0, 6}, Waveform::Saw, true, 1400}))
CONTENT_MUSIC(Dockyard, Loop({"DockyardBGMusic", 110, 45, true, {0, 3, 5, 4}, Waveform::Triangle, true, 2000}))
CONTENT_MUSIC(Mountain, Loop({"MountainBGMusic", 92, 57, true, {0, 2, 5, 3}, Waveform::Sine, true, 3000}))
CONTENT_MUSIC(Loading, Loop({"LoadingBGMusic", 124, 48, false, {0, 4, 5, 3}, Waveform::Triangle, false, 2600}))
CONTENT_MUSIC(GunSelection, Loop({"GunSelectionBGMusic", 128, 53, true, {0, 0, 5, 6}, Waveform::Square, true, 1600}))
CONTENT_MUSIC(PlayerSelection, Loop({"PlayerSelectionBGMusic", 100, 50, false, {0, 3, 4, 4}, Waveform::Triangle, true, 2200}))
CONTENT_MUSIC(Defeat, Phrase("DefeatMusic", 80, {67, 65, 63, 60}, Waveform::Saw))
CONTENT_MUSIC(Victory, Phrase("VictoryMusic", 140, {60, 64, 67, 72, 76}, Waveform::Square))
CONTENT_MUSIC(DefeatPanel, Loop({"DefeatPanelMusic", 76, 45, true, {0, 5, 3, 4}, Waveform::Sine, false, 1500}))
CONTENT_MUSIC(VictoryPanel, Loop({"VictoryPanelMusic", 112, 53, false, {0, 3, 4, 0}, Waveform::Triangle, true, 2600}))

}  // namespace content
