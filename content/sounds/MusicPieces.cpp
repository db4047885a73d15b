/*
 * Composes the background music in code and wraps each piece as a clip that is rendered later. A
 * Style goes into Piece, which lays out alternating A and B sections of eight bars; for each one
 * Melody, Harmony and Groove append notes to a shared Score, and the finished lists become the
 * tracks of a Sequencer. Sting is the shorter path for the defeat and victory jingles. All random
 * choices come from the Style's seed, so the order in which sections are composed is part of the
 * result.
 */
#include "content/sounds/MusicPieces.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "content/sounds/SoundClip.h"
#include "engine/audio/Sequencer.h"

namespace content {
namespace {

using engine::AudioClipPtr;
using engine::FilterType;
using engine::Note;
using engine::Sequencer;
using engine::Tone;
using engine::Waveform;

// Semitones above the tonic for each scale degree. Pitch counts an octave as seven degrees, so a
// scale here needs exactly seven entries.
constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
// The desert's scale: a minor with a raised seventh and a lowered second's colour.
constexpr std::array<int, 7> kHijaz{0, 1, 4, 5, 7, 8, 10};

// Groove counts sixteenths. Waltz places its hits for a bar of 12, while Rock, Breakbeat, Hands
// and Foundry also use steps from 12 up, which only a four-beat bar has.
enum class Kit { None, Pulse, Rock, Breakbeat, Hands, Foundry, Waltz };

// What makes a piece itself: its key, pace, metre, chords, the instruments that play them and
// the groove under them. The melody grows from `seed`.
struct Style {
  // The pieces at the end fill these fields by position, so reordering them means reordering each
  // initializer.
  const char* name;
  float tempo;
  int root;  // MIDI tonic, octave 3
  const std::array<int, 7>* scale;
  // 3 selects the three-beat rhythms in Motif; any other value gets the four-beat ones.
  int beatsPerBar;
  // Degrees count from 0, so 4 is the chord on the fifth note of the scale. Harmony plays all
  // eight, while Melody starts its phrases from entries 0, 2, 4 and 6.
  std::array<int, 8> chordsA, chordsB;  // scale degrees, one chord per bar
  Waveform lead, bass;
  // The arpeggio follows this too, with its filter set 1.2 times higher.
  float leadCutoff;
  // Affects only the first A section: later returns get the pad whatever is set here.
  bool pad;  // sustained chords under the first section
  Kit kit;
  unsigned seed;
  float volume;  // the sound manager's play volume
};

// Turns a scale degree into a MIDI number, with degree 0 on the root and 7 an octave up. Negative
// degrees occur when a melody steps far down, so the octave is rounded downwards to keep the table
// index within 0 to 6. With root 55 in minor, degree 9 is octave 1, index 2, giving 55 + 3 + 12 =
// 70; degree -1 is octave -1, index 6, giving 55 + 10 - 12 = 53.
int Pitch(const Style& s, int degree) {
  const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
  return s.root + (*s.scale)[static_cast<size_t>(degree - octave * 7)] + 12 * octave;
}

// Frequency is left at its default, because the notes of a track bring their own pitches.
Tone Instrument(Waveform shape, float attack, float decay, float sustain, float release, float volume,
                FilterType filter = FilterType::None, float cutoff = 2000) {
  Tone t;
  t.Shape = shape;
  t.Volume = volume;
  t.Amplitude = {.Attack = attack, .Decay = decay, .Sustain = sustain, .Release = release};
  t.Filter = filter;
  t.Cutoff = cutoff;
  return t;
}

// Attack, decay and sustain are fixed, so the release decides how long a drum rings: 0.03 s for
// the hat, 0.25 s for struck metal.
Tone Drum(Waveform shape, float from, float to, float release, FilterType filter, float cutoff, float q = 0.7071f) {
  Tone t = Instrument(shape, 0.001f, 0.02f, 0.3f, release, 1, filter, cutoff);
  t.Frequency = from;
  t.EndFrequency = to;
  t.Resonance = q;
  return t;
}

// Deterministic choices for the melody, so a piece sounds the same every run.
struct Dice {
  unsigned state;
  // Gives 0 to sides - 1; sides must be above zero. The state wraps on overflow, which is well
  // defined for unsigned. The result is taken from the upper bits because the low bits of such a
  // generator repeat after very few steps.
  int Roll(int sides) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 16) % static_cast<unsigned>(sides));
  }
};

struct Section {
  bool b;        // the contrasting section
  // Counted separately for A and B: six sections in a row have passes 0, 0, 1, 1, 2, 2.
  int pass;      // how many times this section came before: each return is varied
  bool lastOne;  // the piece comes round after it
};

// Note times are in beats from the start of the whole piece, so each section appends at its own
// offset and nothing is shifted afterwards.
struct Score {
  std::vector<Note> lead, counter, bass, pad, arp, kick, snare, hat, tom, metal;
};

// A two-bar motif of (beats, step) pairs: the rhythm the melody keeps and how it moves.
std::vector<std::pair<float, int>> Motif(Dice& dice, int beatsPerBar) {
  // Each rhythm adds up to exactly two bars, 8 beats here and 6 in the three-beat list. A new one
  // must do the same, or its phrase is cut short or leaves a gap.
  static const std::vector<std::vector<float>> rhythms4{{1, 0.5f, 0.5f, 1, 1, 1.5f, 0.5f, 2},
                                                        {0.5f, 0.5f, 1, 2, 1, 1, 2},
                                                        {1.5f, 0.5f, 1, 1, 0.5f, 0.5f, 1, 2},
                                                        {1, 1, 0.5f, 0.5f, 1, 3, 1}};
  static const std::vector<std::vector<float>> rhythms3{
      {1, 0.5f, 0.5f, 1, 2, 1}, {2, 1, 1, 1, 1}, {1, 1, 1, 1.5f, 0.5f, 1}};
  const auto& rhythms = beatsPerBar == 3 ? rhythms3 : rhythms4;
  std::vector<std::pair<float, int>> motif;
  // The first roll picks the rhythm and each note then rolls a step from -2 to 2, so adding a roll
  // or reordering the rhythms changes existing tunes.
  for (float beats : rhythms[static_cast<size_t>(dice.Roll(static_cast<int>(rhythms.size())))])
    motif.push_back({beats, dice.Roll(5) - 2});
  return motif;
}

// Writes the lead for one section as four phrases of two bars, all on the same motif. A phrase
// starts on the root of its bar's chord and then moves by the motif's steps, the third phrase adds
// random detours and the fourth ends on a fixed note. Returning sections also get a quieter second
// voice two scale degrees lower.
void Melody(const Style& s, const Section& sec, float start, Dice& dice, Score& out) {
  const auto& chords = sec.b ? s.chordsB : s.chordsA;
  // Seeded afresh on each call so that a returning section brings back the same motif; the shared
  // dice would have moved on by then. The added 101 gives B a motif of its own.
  Dice motifDice{s.seed + (sec.b ? 101u : 0u)};
  const auto motif = Motif(motifDice, s.beatsPerBar);
  const float bar = static_cast<float>(s.beatsPerBar);
  // Returns of a section climb an octave; the contrasting section sits between.
  const int register_ = 7 + (sec.b ? 2 : 0) + (sec.pass % 2 ? 7 : 0);
  for (int phrase = 0; phrase < 4; ++phrase) {
    float at = start + static_cast<float>(phrase) * 2 * bar;
    // Restarting from the chord keeps the steps from drifting across phrases. In the first section
    // of City, the second phrase starts at 7 + 3 = 10, which Pitch turns into 52 + 5 + 12 = 69.
    int degree = register_ + chords[static_cast<size_t>(phrase * 2)];
    const bool cadence = phrase == 3;
    for (size_t i = 0; i < motif.size(); ++i) {
      float beats = motif[i].first;
      // Keeps a phrase out of the next one's bars. The test uses the motif's own length, before
      // the cadence adds to it, so the closing note is not dropped. Lengths are multiples of a
      // half beat, which floats hold exactly, so a rhythm that just fills two bars passes.
      if (at + beats > start + static_cast<float>(phrase + 1) * 2 * bar) break;
      if (cadence && i + 1 == motif.size()) {
        degree = register_;  // home at the end of the section
        // The longer note can ring a little past the section: a last note of 2 beats becomes 2.5
        // and sounds for 2.25.
        beats += 0.5f;
      } else if (i > 0) {
        // The extra roll adds -1, 0 or 1. These are the only rolls taken from the shared dice, so
        // each return wanders along a different path.
        degree += motif[i].second + (phrase == 2 ? dice.Roll(3) - 1 : 0);  // the third phrase wanders
      }
      out.lead.push_back({at, beats * 0.9f, Pitch(s, degree), i == 0 ? 1.0f : 0.8f});
      if (sec.pass > 0) out.counter.push_back({at, beats * 0.9f, Pitch(s, degree - 2), 0.6f});  // a third under
      at += beats;
    }
  }
}

// Adds bass, pad and arpeggio for eight bars, one chord to a bar. It makes no random choices, so a
// section differs from its return only in the layers that pass switches on.
void Harmony(const Style& s, const Section& sec, float start, Score& out) {
  const auto& chords = sec.b ? s.chordsB : s.chordsA;
  const float bar = static_cast<float>(s.beatsPerBar);
  for (int b = 0; b < 8; ++b) {
    const float at = start + static_cast<float>(b) * bar;
    const int c = chords[static_cast<size_t>(b)];
    // Every other scale degree from the chord's root, so the scale decides whether it is major or
    // minor. In City, chord 5 takes degrees 5, 7 and 9, giving 60, 64 and 67.
    const std::array<int, 3> triad{Pitch(s, c), Pitch(s, c + 2), Pitch(s, c + 4)};
    // Bass: held roots in the first section, a driving pulse in the second.
    if (!sec.b) {
      out.bass.push_back({at, bar * 0.45f, triad[0] - 12, 0.9f});
      // Odd bars move to the chord's fifth halfway through. In a three-beat bar that point is beat
      // 1.5.
      out.bass.push_back({at + bar / 2, bar * 0.4f, (b % 2 ? triad[2] : triad[0]) - 12, 0.75f});
    } else {
      for (int e = 0; e < s.beatsPerBar * 2; ++e)
        out.bass.push_back(
            {at + 0.5f * static_cast<float>(e), 0.4f, triad[e % 4 == 3 ? 2 : 0] - 12, e % 2 ? 0.6f : 0.85f});
    }
    // Texture: the pad holds the first section, the arpeggio drives the second; returns get both.
    if ((!sec.b && s.pad) || sec.pass > 0)
      for (int n : triad) out.pad.push_back({at, bar - 0.1f, n, 0.45f});
    // Eighth notes cycle through three chord notes while the accent falls on every second one, so
    // the stress moves around the chord. A four-beat bar ends partway through a cycle and the next
    // bar starts again from the root.
    if (sec.b || sec.pass > 0)
      for (int e = 0; e < s.beatsPerBar * 2; ++e)
        out.arp.push_back(
            {at + 0.5f * static_cast<float>(e), 0.4f, triad[static_cast<size_t>(e % 3)] + 12, e % 2 ? 0.5f : 0.8f});
  }
}

// Writes the drums for eight bars in steps of a quarter beat. The second half of the last bar is a
// fill that replaces the kit's pattern, except for Kit::None, which stays silent throughout. Drum
// hits without a note of their own carry -1 as their pitch.
void Groove(const Style& s, const Section& sec, float start, Score& out) {
  const int steps = s.beatsPerBar * 4;  // sixteenths
  for (int b = 0; b < 8; ++b) {
    const float bar = start + static_cast<float>(b * s.beatsPerBar);
    const bool fill = b == 7;
    for (int i = 0; i < steps; ++i) {
      const float at = bar + 0.25f * static_cast<float>(i);
      const bool beat = i % 4 == 0, eighth = i % 2 == 0;
      if (fill && i >= steps / 2 && s.kit != Kit::None) {
        // The fill: a run down the toms (or snare) into the next section.
        const int left = steps - i;
        (s.kit == Kit::Hands || s.kit == Kit::Waltz ? out.tom : out.snare)
            .push_back(
                {at, 0.1f, -1, 0.5f + 0.5f * static_cast<float>(steps / 2 - left) / static_cast<float>(steps / 2)});
        // Every second step, the pitch falls through 56, 54, 52 and 50 in a four-beat bar, or 54,
        // 52 and 50 in a three-beat one.
        if (left % 2 == 0) out.tom.push_back({at, 0.1f, 48 + left, 0.6f});
        // Skips the kit's pattern, so the regular beat does not sound under the fill.
        continue;
      }
      switch (s.kit) {
        case Kit::None:
          break;
        case Kit::Pulse:
          if (beat) out.kick.push_back({at, 0.1f, -1, 0.6f});
          if (i % 4 == 2) out.hat.push_back({at, 0.05f, -1, 0.4f});
          break;
        case Kit::Rock:
          if (i == 0 || i == 8 || (sec.b && i == 10)) out.kick.push_back({at, 0.1f, -1, 1});
          // Steps 4 and 12 are the second and fourth beats, the backbeat.
          if (i == 4 || i == 12) out.snare.push_back({at, 0.1f, -1, 0.9f});
          if (eighth) out.hat.push_back({at, 0.05f, -1, beat ? 0.6f : 0.4f});
          break;
        case Kit::Breakbeat:
          // Steps 6 and 10 fall between beats, which gives the pattern its broken feel.
          if (i == 0 || i == 6 || i == 10) out.kick.push_back({at, 0.1f, -1, 1});
          if (i == 4 || i == 12 || (sec.b && i == 15)) out.snare.push_back({at, 0.1f, -1, i == 15 ? 0.5f : 0.9f});
          out.hat.push_back({at, 0.04f, -1, eighth ? 0.5f : 0.25f});
          break;
        case Kit::Hands:
          // Two drum pitches share the tom track: the low one opens the bar and the high one
          // answers.
          if (i == 0 || i == 7 || i == 10) out.tom.push_back({at, 0.15f, 45, 1});
          if (i == 4 || i == 12 || i == 14) out.tom.push_back({at, 0.1f, 52, 0.7f});
          out.hat.push_back({at, 0.03f, -1, (i % 4 == 2) ? 0.5f : 0.2f});  // the shaker
          break;
        case Kit::Foundry:
          if (beat || (sec.b && i == 14)) out.kick.push_back({at, 0.1f, -1, 1});
          if (i == 4 || i == 12) out.metal.push_back({at, 0.2f, -1, 0.8f});
          // In B sections a light tap on the last sixteenth of each beat leads into the next.
          if (sec.b && i % 4 == 3) out.metal.push_back({at, 0.1f, -1, 0.3f});
          if (eighth) out.hat.push_back({at, 0.04f, -1, 0.3f});
          break;
        case Kit::Waltz:
          if (i == 0) out.kick.push_back({at, 0.1f, -1, 0.8f});
          // Steps 4 and 8 are beats two and three of a three-beat bar, kept soft behind the kick
          // on beat one.
          if (i == 4 || i == 8) out.snare.push_back({at, 0.1f, -1, 0.35f});
          if (eighth) out.hat.push_back({at, 0.04f, -1, 0.25f});
          break;
      }
    }
  }
}

// A minute or more of A and B sections, each coming back varied, then round again.
AudioClipPtr Piece(const Style& s) {
  Sequencer seq(s.tempo);
  Score score;
  // One generator serves the whole piece and carries on from section to section.
  Dice dice{s.seed};
  const float section = 8.0f * static_cast<float>(s.beatsPerBar);
  // Stopping after a B section means the loop always wraps into A. At 96 beats a minute a section
  // of 32 beats lasts 20 s, so two give 40 s and the count rises to four, or 80 s. Mountain's
  // sections have only 24 beats at a faster pace and need six.
  int sections = 2;
  while (sections * section * seq.BeatSeconds() < 62) sections += 2;  // whole A-B pairs
  for (int i = 0; i < sections; ++i) {
    const Section sec{i % 2 == 1, i / 2, i + 1 == sections};
    const float start = static_cast<float>(i) * section;
    Melody(s, sec, start, dice, score);
    Harmony(s, sec, start, score);
    Groove(s, sec, start, score);
  }
  const float cutoff = s.leadCutoff;
  // The last argument balances the tracks against each other. Tracks are added whether or not they
  // have notes: a piece without drums still gets its drum tracks, with empty lists.
  seq.AddTrack(Instrument(s.lead, 0.01f, 0.15f, 0.6f, 0.15f, 0.8f, FilterType::LowPass, cutoff), score.lead, 0.55f);
  seq.AddTrack(Instrument(Waveform::Triangle, 0.02f, 0.2f, 0.5f, 0.2f, 0.6f), score.counter, 0.3f);
  seq.AddTrack(Instrument(s.bass, 0.005f, 0.15f, 0.6f, 0.08f, 0.9f, FilterType::LowPass, 700), score.bass, 0.6f);
  seq.AddTrack(Instrument(Waveform::Saw, 0.3f, 0.3f, 0.8f, 0.4f, 0.3f, FilterType::LowPass, 1000), score.pad, 0.3f);
  seq.AddTrack(Instrument(Waveform::Square, 0.003f, 0.1f, 0.3f, 0.08f, 0.5f, FilterType::LowPass, cutoff * 1.2f),
               score.arp, 0.25f);
  seq.AddTrack(Drum(Waveform::Sine, 130, 45, 0.12f, FilterType::None, 2000), score.kick, 0.9f);
  seq.AddTrack(Drum(Waveform::Noise, 22050, 0, 0.1f, FilterType::BandPass, 1800, 0.8f), score.snare, 0.5f);
  seq.AddTrack(Drum(Waveform::Noise, 22050, 0, 0.03f, FilterType::HighPass, 6000), score.hat, 0.3f);
  // The 90 given here is replaced on the next line by half the start frequency, so the tom drops a
  // full octave, from 200 to 100.
  Tone tom = Drum(Waveform::Sine, 200, 90, 0.18f, FilterType::None, 2000);
  tom.EndFrequency = tom.Frequency * 0.5f;  // each note's pitch sweeps down the same way
  seq.AddTrack(tom, score.tom, 0.6f);
  // The high resonance narrows the noise to a band around 2600 Hz, so it rings like struck metal
  // where the snare's wide band sounds like a rattle.
  seq.AddTrack(Drum(Waveform::Noise, 22050, 0, 0.25f, FilterType::BandPass, 2600, 8), score.metal, 0.7f);
  const float beats = static_cast<float>(sections) * section;
  // Worked out before seq is moved into the lambda below, after which it must not be used here.
  const float seconds = beats * seq.BeatSeconds();
  // Made only when first heard, on a worker: a silent run never makes it. Folded to its exact
  // length, so notes still ringing at the end sound on at the start and the wrap is seamless.
  return SoundClip::Make(
      s.name, SoundClip::Frames(seconds),
      [seq = std::move(seq), beats, seconds] {
        // This runs after Piece has returned, so the lambda owns the sequencer and holds plain
        // copies of the numbers. The Style is a temporary at the call sites and must not be
        // captured by reference.
        engine::SampleBuffer buffer = seq.Render(beats);
        buffer.Fold(seconds);
        return buffer;
      },
      {SoundCategory::Music, s.volume}, true);
}

// A short piece played once: the notes of `line` one after another, held on the last, with
// time for every note to die away.
AudioClipPtr Sting(const char* name, float tempo, std::initializer_list<int> line, Waveform shape) {
  // The line needs at least one note, because both its first and last are read below without a
  // check.
  Sequencer seq(tempo);
  std::vector<Note> notes, low;
  float beat = 0;
  for (int pitch : line) {
    notes.push_back({beat, 0.9f, pitch, 0.9f});
    beat += 1;
  }
  // The last note starts one beat before beat, so three beats carry it to beat + 2, the same point
  // where the low note ends.
  notes.back().Beats = 3;
  // A single drone an octave below the first note, held under the whole line.
  low.push_back({0, beat + 2, *line.begin() - 12, 0.7f});
  seq.AddTrack(Instrument(shape, 0.01f, 0.1f, 0.7f, 0.4f, 0.7f, FilterType::LowPass, 2500), notes);
  seq.AddTrack(Instrument(Waveform::Triangle, 0.05f, 0.1f, 0.7f, 0.5f, 0.6f), low, 0.7f);
  const float beats = beat + 3;
  // Leaves one beat plus 0.6 s after the last notes end, longer than their releases of 0.4 and 0.5
  // s. Four notes at 80 beats a minute give 7 beats, or 5.25 s, and 5.85 s in all.
  const float seconds = beats * seq.BeatSeconds() + 0.6f;
  return SoundClip::Make(name, SoundClip::Frames(seconds), [seq = std::move(seq), beats] { return seq.Render(beats); },
                         {SoundCategory::Music, 1});
}

// Defines the accessor for one piece. The local static composes the piece on the first call,
// exactly once even if several threads arrive together, and every later call returns the same
// clip.
#define CONTENT_MUSIC(Name, ...)                  \
  AudioClipPtr MusicPieces::Name() {              \
    static const AudioClipPtr clip = __VA_ARGS__; \
    return clip;                                  \
  }

using W = Waveform;
using K = Kit;

}  // namespace

// The returned pointers can be dropped because each accessor keeps its clip in a static. A new
// piece has to be added to this list as well, or it is not made until something asks for it.
void MusicPieces::All() {
  for (auto make : {LandingScreen, City, Desert, Dockyard, Mountain, Loading, GunSelection, PlayerSelection, Defeat,
                    Victory, DefeatPanel, VictoryPanel})
    make();
}

// The city: tense minor, a broken beat and a square lead. The desert: its own scale over hand
// drums and a plucked saw. The dockyard: slow and heavy, metal struck on the backbeat. The snow:
// a waltz of soft sines.
CONTENT_MUSIC(LandingScreen, Piece({"LandingScreenMusic",
                                    96,
                                    55,
                                    &kMinor,
                                    4,
                                    {0, 5, 2, 6, 0, 5, 3, 4},
                                    {3, 4, 0, 5, 3, 4, 1, 4},
                                    W::Triangle,
                                    W::Triangle,
                                    2400,
                                    true,
                                    K::Pulse,
                                    3,
                                    0.4f}))
CONTENT_MUSIC(City, Piece({"CityBGMusic",
                           118,
                           52,
                           &kMinor,
                           4,
                           {0, 5, 3, 4, 0, 5, 3, 4},
                           {5, 3, 0, 4, 5, 3, 1, 4},
                           W::Square,
                           W::Saw,
                           1800,
                           true,
                           K::Breakbeat,
                           11,
                           0.4f}))
CONTENT_MUSIC(Desert, Piece({"DesertBGMusic",
                             104,
                             50,
                             &kHijaz,
                             4,
                             {0, 1, 0, 6, 0, 1, 5, 0},
                             {3, 2, 1, 0, 3, 2, 1, 1},
                             W::Saw,
                             W::Triangle,
                             1400,
                             false,
                             K::Hands,
                             23,
                             0.4f}))
CONTENT_MUSIC(Dockyard, Piece({"DockyardBGMusic",
                               84,
                               45,
                               &kMinor,
                               4,
                               {0, 0, 5, 4, 0, 0, 3, 4},
                               {5, 5, 3, 3, 6, 6, 4, 4},
                               W::Triangle,
                               W::Saw,
                               1200,
                               true,
                               K::Foundry,
                               37,
                               0.4f}))
CONTENT_MUSIC(Mountain, Piece({"MountainBGMusic",
                               132,
                               57,
                               &kMajor,
                               3,
                               {0, 3, 4, 0, 5, 3, 4, 4},
                               {5, 1, 4, 0, 5, 3, 1, 4},
                               W::Sine,
                               W::Triangle,
                               3000,
                               true,
                               K::Waltz,
                               41,
                               0.4f}))
CONTENT_MUSIC(Loading, Piece({"LoadingBGMusic",
                              124,
                              48,
                              &kMajor,
                              4,
                              {0, 4, 5, 3, 0, 4, 5, 4},
                              {3, 4, 5, 0, 3, 4, 1, 4},
                              W::Triangle,
                              W::Triangle,
                              2600,
                              true,
                              K::None,
                              53,
                              1}))
CONTENT_MUSIC(GunSelection, Piece({"GunSelectionBGMusic",
                                   128,
                                   53,
                                   &kMinor,
                                   4,
                                   {0, 0, 5, 6, 0, 0, 5, 4},
                                   {3, 3, 4, 4, 5, 5, 6, 4},
                                   W::Square,
                                   W::Saw,
                                   1600,
                                   false,
                                   K::Breakbeat,
                                   61,
                                   1}))
CONTENT_MUSIC(PlayerSelection, Piece({"PlayerSelectionBGMusic",
                                      100,
                                      50,
                                      &kMajor,
                                      4,
                                      {0, 3, 4, 4, 0, 3, 4, 0},
                                      {5, 3, 0, 4, 5, 1, 4, 4},
                                      W::Triangle,
                                      W::Triangle,
                                      2200,
                                      true,
                                      K::Rock,
                                      67,
                                      1}))
CONTENT_MUSIC(Defeat, Sting("DefeatMusic", 80, {67, 65, 63, 60}, W::Saw))
CONTENT_MUSIC(Victory, Sting("VictoryMusic", 140, {60, 64, 67, 72, 76}, W::Square))
CONTENT_MUSIC(DefeatPanel, Piece({"DefeatPanelMusic",
                                  76,
                                  45,
                                  &kMinor,
                                  4,
                                  {0, 5, 3, 4, 0, 5, 1, 4},
                                  {5, 3, 6, 4, 5, 3, 1, 4},
                                  W::Sine,
                                  W::Triangle,
                                  1500,
                                  true,
                                  K::None,
                                  71,
                                  0.5f}))
CONTENT_MUSIC(VictoryPanel, Piece({"VictoryPanelMusic",
                                   112,
                                   53,
                                   &kMajor,
                                   4,
                                   {0, 3, 4, 0, 0, 3, 4, 4},
                                   {5, 3, 4, 0, 5, 1, 4, 0},
                                   W::Triangle,
                                   W::Triangle,
                                   2600,
                                   false,
                                   K::Rock,
                                   79,
                                   0.5f}))

}  // namespace content
