#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/audio/Loudness.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SampleBuffer.h"
#include "engine/audio/SoundFigures.h"
#include "engine/audio/Tone.h"
#include "engine/audio/WavFile.h"
#include "engine/core/LogCapture.h"

using namespace engine;

namespace {

constexpr int kRate = SampleBuffer::DefaultRate;

std::vector<float> Sine(float hz, float seconds, float amplitude = 1) {
  std::vector<float> s(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
  return s;
}

// The worst folding over a sweep held a little at each of its steps, 100 Hz to 5 kHz: each
// step's last 4096 samples, after the phase has run on from the step before.
float WorstAliasing(Waveform shape, float duty = 0.5f) {
  Oscillator osc(shape);
  osc.Duty = duty;
  float worst = -300;
  for (float hz = 100; hz < 5000; hz *= 1.09f) {
    std::vector<float> cut(8192);
    for (float& s : cut) s = osc.Next(hz, kRate);
    worst = std::max(worst, SoundFigures::Aliasing(std::span(cut).last(4096), kRate, hz));
  }
  return worst;
}

}  // namespace

TEST(BandLimitedOscillator, SquareAndSawFoldNothingBackAcrossASweep) {
  EXPECT_LT(WorstAliasing(Waveform::Saw), -60);
  EXPECT_LT(WorstAliasing(Waveform::Square), -60);
  EXPECT_LT(WorstAliasing(Waveform::Square, 0.25f), -60);
  EXPECT_LT(WorstAliasing(Waveform::Triangle), -60);
  // The measure sees folding where there is some: a naive ramp at 3.1 kHz.
  std::vector<float> naive(4096);
  for (size_t i = 0; i < naive.size(); ++i) {
    const double p = 3100.0 * static_cast<double>(i) / kRate;
    naive[i] = static_cast<float>(2 * (p - std::floor(p)) - 1);
  }
  EXPECT_GT(SoundFigures::Aliasing(naive, kRate, 3100), -25);
}

TEST(BandLimitedOscillator, StaysInRangeAcrossASweep) {
  // The partial sums overshoot where the ideal wave jumps, most with few partials: high notes.
  for (Waveform shape : {Waveform::Saw, Waveform::Square, Waveform::Triangle}) {
    Tone sweep{.Shape = shape, .Frequency = 60, .EndFrequency = 8000, .Duration = 2};
    sweep.Amplitude = {.Attack = 0, .Decay = 0, .Sustain = 1, .Release = 0};
    float peak = 0;
    for (float s : sweep.Render(kRate)) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 1.0f) << static_cast<int>(shape);
    EXPECT_GT(peak, 0.6f) << static_cast<int>(shape);
  }
}

TEST(Loudness, ReadsTheACurveAndGatesOutSilence) {
  const struct {
    const char* what;
    std::vector<float> sound;
    float level, within;
  } cases[] = {
      {"full-scale 1 kHz sine", Sine(1000, 1), -3.01f, 0.05f},
      {"half-scale 1 kHz sine", Sine(1000, 1, 0.5f), -9.03f, 0.05f},
      {"100 Hz sine, 19 dB down the A curve", Sine(100, 1), -3.01f - 19.1f, 0.5f},
      {"4 kHz sine, 1 dB up", Sine(4000, 1), -3.01f + 1.0f, 0.5f},
      {"silence", std::vector<float>(5000, 0.0f), Loudness::Silence, 0},
      {"nothing", {}, Loudness::Silence, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(Loudness::Level(c.sound, kRate), c.level, c.within) << c.what;
  std::vector<float> withPause = Sine(1000, 0.5f);
  withPause.resize(withPause.size() * 4, 0.0f);
  EXPECT_NEAR(Loudness::Level(withPause, kRate), -3.01f, 0.5f) << "a long pause after the tone does not count";
  // A click shorter than the ear's window reads quieter than a held tone of its peak.
  EXPECT_LT(Loudness::Level(Sine(1000, 0.01f), kRate), -12);
}

TEST(SampleBuffer, SetLoudnessReachesTheLevelAndRoundsOffPeaks) {
  // A crack over a long quiet body: reaching -8 needs more than full scale at the crack.
  SampleBuffer b;
  std::vector<float> crack = Sine(1500, 0.02f), body = Sine(300, 0.5f, 0.05f);
  b.Mix(body, 0);
  b.Mix(crack, 0.05f);
  for (float level : {-30.0f, -8.0f}) {
    b.SetLoudness(level);
    EXPECT_NEAR(Loudness::Level(b.Samples(), kRate), level, 0.5f);
    float peak = 0;
    for (float s : b.Samples()) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 0.98f);
  }
  SampleBuffer silence;
  silence.Extend(0.1f);
  silence.SetLoudness(-10);
  for (float s : silence.Samples()) ASSERT_EQ(s, 0.0f);
}

TEST(SampleBuffer, FoldMakesARingingLoopWrapSeamlessly) {
  // 50 Hz whole cycles in 1 s and a note struck at 0.8 s that rings 0.5 s past the end.
  Tone hum{.Frequency = 50, .Duration = 1};
  hum.Amplitude = {.Attack = 0, .Decay = 0, .Sustain = 1, .Release = 0};
  Tone bell{.Frequency = 440, .Duration = 0.1f};
  bell.Amplitude.Release = 0.4f;
  SampleBuffer cut, folded;
  for (SampleBuffer* b : {&cut, &folded}) {
    b->Mix(hum.Render(kRate), 0, 0.3f);
    b->Mix(bell.Render(kRate), 0.8f + 0.25f / 440, 0.5f);  // a quarter period off: cut at a crest
  }
  cut.Cut(0, 1);
  folded.Fold(1);
  ASSERT_EQ(folded.Samples().size(), static_cast<size_t>(kRate));
  EXPECT_GT(SoundFigures::JoinJump(cut.Samples(), kRate), 3) << "the cut-off bell clicks";
  EXPECT_LE(SoundFigures::JoinJump(folded.Samples(), kRate), 1);
}

TEST(SoundFigures, BandShareAndProfilesTellSoundsApart) {
  EXPECT_NEAR(SoundFigures::BandShare(Sine(1000, 0.5f), kRate, 300, 5000), 0, 0.1f);
  EXPECT_LT(SoundFigures::BandShare(Sine(60, 0.5f), kRate, 300, 5000), -40);
  const auto low = SoundFigures::BandProfile(Sine(250, 0.5f), kRate);
  const auto high = SoundFigures::BandProfile(Sine(4000, 0.5f), kRate);
  EXPECT_NEAR(low[2], 0, 0.2f) << "a 250 Hz tone lies in its octave band";
  EXPECT_EQ(SoundFigures::ProfileDistance(low, low), 0);
  EXPECT_GT(SoundFigures::ProfileDistance(low, high), 10);
}

TEST(WavFile, WritesTheClipAndNamesAFileItCannotWrite) {
  const std::vector<float> samples = Sine(440, 0.1f, 0.5f);
  AudioClipPtr clip = AudioClip::FromFloat("beep", samples, 1, kRate);
  const auto path = std::filesystem::temp_directory_path() / ("warden-wav-test-" + std::to_string(::getpid()) + ".wav");
  ASSERT_TRUE(WavFile::Write(path.string(), *clip));
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), 44 + samples.size() * 2);
  EXPECT_EQ(std::string(bytes.data(), 4), "RIFF");
  EXPECT_EQ(std::string(bytes.data() + 8, 8), "WAVEfmt ");
  std::filesystem::remove(path);
  LogCapture log;
  EXPECT_FALSE(WavFile::Write("/nonexistent-dir/x.wav", *clip));
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_NE(log.Entries()[0].message.find("/nonexistent-dir/x.wav"), std::string::npos);
}
