/*
 * Renders short sounds as plain sample vectors and measures them, from single tones, envelopes and
 * filters up to mixed buffers and note sequences. Levels are judged by peak or root mean square
 * and pitch by counting sign changes, so no reference recordings are needed. Most tones use a flat
 * envelope with no attack, decay or release, which keeps the length exact and leaves the measured
 * property undisturbed. Bad input is expected to log an error and give an empty or refused result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioFilter.h"
#include "engine/audio/SampleBuffer.h"
#include "engine/audio/Sequencer.h"
#include "engine/audio/Tone.h"
#include "engine/core/LogCapture.h"

using namespace engine;

namespace {

// One tenth of a second is 800 samples; tones have to stay below half the rate, 4000 Hz.
constexpr int kRate = 8000;

// `from` must be less than the size, or the division has nothing to divide by. A full-scale sine
// gives about 0.707.
float Rms(const std::vector<float>& s, size_t from = 0) {
  double sum = 0;
  for (size_t i = from; i < s.size(); ++i) sum += s[i] * s[i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size() - from)));
}

// Compares each sample with the one before it, with `to` exclusive. Zero counts as positive, so
// touching zero from above is no crossing.
int ZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
  int n = 0;
  for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return n;
}

}  // namespace

TEST(Tone, EveryWaveformHasItsLengthAndStaysInRange) {
  for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Saw, Waveform::Triangle, Waveform::Noise}) {
    Tone tone;
    tone.Shape = w;
    tone.Duration = 0.25f;
    tone.Amplitude.Release = 0.05f;
    std::vector<float> s = tone.Render(kRate);
    // The release is added after the duration: (0.25 + 0.05) s × 8000 = 2400.
    ASSERT_EQ(s.size(), 2400u) << static_cast<int>(w);
    float peak = 0;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, 1.0f) << static_cast<int>(w);
    EXPECT_GT(peak, 0.5f) << static_cast<int>(w);
    EXPECT_EQ(s.front(), 0.0f) << "the attack starts from silence";
    EXPECT_NEAR(s.back(), 0.0f, 0.01f) << "the release ends in silence";
  }
}

TEST(Tone, RendersTheSameEveryTimeAndNoiseFollowsItsSeed) {
  Tone noise;
  noise.Shape = Waveform::Noise;
  noise.Frequency = kRate;
  noise.Filter = FilterType::LowPass;
  // Rendering must leave no state behind in the tone, or the second result would differ.
  EXPECT_EQ(noise.Render(kRate), noise.Render(kRate));
  Tone other = noise;
  other.Seed = 2;
  EXPECT_NE(noise.Render(kRate), other.Render(kRate));
}

TEST(Tone, SweepsPitchFromStartToEnd) {
  Tone chirp;
  chirp.Frequency = 200;
  chirp.EndFrequency = 1600;
  chirp.Duration = 1;
  chirp.Amplitude = {.Attack = 0, .Decay = 0, .Sustain = 1, .Release = 0};
  std::vector<float> s = chirp.Render(kRate);
  // Two crossings per cycle: about 200–250 Hz in the first tenth, 1300–1600 Hz in the last.
  int early = ZeroCrossings(s, 0, kRate / 10);
  int late = ZeroCrossings(s, s.size() - kRate / 10, s.size());
  // These counts fit a sweep by equal ratios, which averages about 222 Hz over the first tenth: 22
  // cycles, 44 crossings. A straight-line sweep would average 270 Hz and give 54, outside the
  // tolerance.
  EXPECT_NEAR(early, 44, 6);
  EXPECT_NEAR(late, 290, 20);
}

TEST(Tone, BadSettingsLogAndGiveNoSound) {
  LogCapture log;
  Tone tone;
  tone.Frequency = 0;
  EXPECT_TRUE(tone.Render(kRate).empty());
  // Repaired first, so that the next error comes from the sample rate alone.
  tone.Frequency = 440;
  EXPECT_TRUE(tone.Render(0).empty());
  tone.Duration = -1;
  EXPECT_TRUE(tone.Render(kRate).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  EXPECT_TRUE(log.Contains("Frequency must be above 0 Hz"));
}

TEST(Envelope, RisesDecaysHoldsAndReleases) {
  Envelope e{.Attack = 0.1f, .Decay = 0.2f, .Sustain = 0.5f, .Release = 0.4f};
  struct Case {
    // `held` is when the release begins. At t 0.2 the decay is half done, from 1 to 0.5, giving
    // 0.75; at t 1.2 with held 1, half of the 0.4 s release is over, giving 0.25.
    float t, held, level;
  } cases[] = {
      {-1, 1, 0},        {0, 1, 0},    {0.05f, 1, 0.5f},     {0.1f, 1, 1},           {0.2f, 1, 0.75f}, {0.5f, 1, 0.5f},
      {1.2f, 1, 0.25f},  {1.4f, 1, 0}, {0.05f, 0.05f, 0.5f}, {0.15f, 0.05f, 0.375f},  // released mid-attack: fades from
                                                                                      // 0.5, not from full level
      {0.45f, 0.05f, 0},
  };
  for (const Case& c : cases) EXPECT_NEAR(e.Level(c.t, c.held), c.level, 1e-5) << "t " << c.t << " held " << c.held;
}

TEST(AudioFilter, PassesItsBandAndCutsTheOther) {
  auto sine = [](float hz) {
    Tone t;
    t.Frequency = hz;
    t.Duration = 0.5f;
    t.Amplitude = {.Attack = 0, .Decay = 0, .Sustain = 1, .Release = 0};
    return t.Render(kRate);
  };
  struct Case {
    FilterType type;
    float passHz, cutHz;
  } cases[] = {{FilterType::OnePoleLowPass, 50, 3000},
               {FilterType::LowPass, 100, 3000},
               {FilterType::OnePoleHighPass, 3000, 50},
               {FilterType::HighPass, 3000, 100},
               {FilterType::BandPass, 500, 60}};
  for (const Case& c : cases) {
    auto run = [&](float hz) {
      // A fresh filter for each tone, because it carries state from sample to sample. The cutoff
      // of 500 Hz lies between the two tones, or on the passed one for the band pass.
      AudioFilter f(c.type, 500, kRate);
      std::vector<float> s = sine(hz);
      for (float& v : s) v = f.Process(v);
      return Rms(s, kRate / 10);  // past the settling
    };
    EXPECT_GT(run(c.passHz), 0.5f) << static_cast<int>(c.type);
    EXPECT_LT(run(c.cutHz), 0.25f) << static_cast<int>(c.type);
  }
}

TEST(SampleBuffer, MixesAtTimesWithGainAndBecomesAClip) {
  SampleBuffer mix(1000);
  std::vector<float> blip = {0.5f, 0.5f};
  // At 1000 Hz, 0.002 s is sample 2, and the gain lifts 0.5 to 1. The next blip starts at sample 3
  // and overlaps it there: 1 + 0.5 = 1.5, kept above full scale and not clipped.
  mix.Mix(blip, 0.002f, 2);
  mix.Mix(blip, 0.003f);
  EXPECT_EQ(mix.Samples(), (std::vector<float>{0, 0, 1, 1.5f, 0.5f}));
  mix.Extend(0.01f);
  EXPECT_FLOAT_EQ(mix.Length(), 0.01f);
  // Scales everything by 0.9 / 1.5 = 0.6, so the peak fits before the clip is made.
  mix.Normalize(0.9f);
  EXPECT_FLOAT_EQ(mix.Samples()[3], 0.9f);
  AudioClipPtr clip = mix.ToClip("blips");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Frequency(), 1000);
  EXPECT_EQ(clip->Frames(), 10);

  LogCapture log;
  // Buffers of different rates are refused, not resampled.
  mix.Mix(SampleBuffer(2000), 0);
  EXPECT_EQ(log.Count("cannot mix a 2000 Hz buffer into a 1000 Hz one"), 1);
}

TEST(Sequencer, NotesAndTheirNames) {
  EXPECT_FLOAT_EQ(Sequencer::Frequency(69), 440.0f);
  EXPECT_NEAR(Sequencer::Frequency(60), 261.626f, 1e-3);
  struct Case {
    const char* name;
    // Twelve per octave, with C-1 at 0: F#3 is 12 × 4 + 6 = 54. The octave belongs to the letter
    // before the accidental is applied, so Cb4 is 60 - 1 = 59, just below C4.
    int pitch;
  } cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82}, {"c-1", 0}, {"Cb4", 59}};
  for (const Case& c : cases) EXPECT_EQ(Sequencer::Parse(c.name), c.pitch) << c.name;
  LogCapture log;
  for (const char* bad : {"", "H4", "C", "C#", "C10", "4C"}) EXPECT_FALSE(Sequencer::Parse(bad)) << bad;
  EXPECT_EQ(log.Count(LogLevel::Error), 6);
  EXPECT_TRUE(log.Contains("note \"H4\" is not a note name"));
}

TEST(Sequencer, PlacesNotesOnTheBeatGrid) {
  Sequencer seq(120);  // half a second per beat
  Tone pluck;
  // A square wave with no attack is nonzero from its first sample, so the search below finds the
  // exact start of a note.
  pluck.Shape = Waveform::Square;
  pluck.Amplitude = {.Attack = 0, .Decay = 0, .Sustain = 1, .Release = 0};
  // At half a second per beat, beat 1 is sample 4000 and beat 3 is sample 12000.
  seq.AddTrack(pluck, {{.Beat = 1, .Beats = 0.5f, .Pitch = 69}, {.Beat = 3, .Beats = 0.5f, .Pitch = 81}});
  SampleBuffer out = seq.Render(4, kRate);
  const std::vector<float>& s = out.Samples();
  ASSERT_EQ(s.size(), 2u * kRate);
  // Returns the size when the rest is silent, which matches neither expected start.
  auto firstSound = [&](size_t from) {
    for (size_t i = from; i < s.size(); ++i)
      if (s[i] != 0) return i;
    return s.size();
  };
  EXPECT_EQ(firstSound(0), kRate / 2u);
  // Searches from 0.75 s, where the first note has just ended; any earlier would find that note
  // again.
  EXPECT_EQ(firstSound(kRate / 2 + kRate / 4), 3u * kRate / 2);
  // The second note is an octave up: twice the crossings in the same span.
  int a4 = ZeroCrossings(s, kRate / 2, kRate / 2 + kRate / 4);
  int a5 = ZeroCrossings(s, 3 * kRate / 2, 3 * kRate / 2 + kRate / 4);
  EXPECT_NEAR(a5, 2 * a4, 2);
  // Rendering again gives the same samples, so a sequence can be rendered repeatedly.
  EXPECT_EQ(seq.Render(4, kRate).Samples(), s);
}
