/*
 * Plays clips on a device that makes no sound, so playback is judged by its clock: a test hands
 * the source a clip, starts it, steps engine frames and asks whether it still plays and at what
 * time. Each test begins with its own engine, so a pause or time scale set in one does not carry
 * into the next. Frame lengths are passed in rather than measured, which makes every end point
 * plain arithmetic. The AudioClip tests run without an engine and check what the factories return
 * and log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "tests/support/FrameSteps.h"

using namespace engine;

namespace {

// A clip of `seconds` of silence at 1 kHz.
AudioClipPtr Clip(float seconds) {
  // The cast drops any fraction of a sample, so lengths are exact in whole milliseconds: 0.6 s
  // gives 600 samples.
  std::vector<float> samples(static_cast<size_t>(seconds * 1000), 0.0f);
  return AudioClip::FromFloat("test", samples, 1, 1000);
}

// One source on the silent device, run in 0.1 s frames.
struct AudioFixture : ::testing::Test {
  // Must stay the first member: the two below are initialised from it, in order of declaration.
  Engine engine;
  AudioSource* source = engine.CreateGameObject("speaker")->AddComponent<AudioSource>();
  AudioSystem& audio = engine.GetService<AudioSystem>();
  void Frames(int n, float seconds = 0.1f) { test::StepFrames(engine, n, seconds); }
};

}  // namespace

TEST_F(AudioFixture, RunsOnTheSilentDevice) { EXPECT_FALSE(audio.Audible()); }

TEST_F(AudioFixture, TheDeviceOpensBesideTheFramesAndIsReportedOnce) {
  LogCapture log;
  // Outlasts the wait below, which steps at most 500 × 0.01 s = 5 s, so the clip cannot end by
  // itself before the last check.
  source->SetClip(Clip(60));
  source->Play();
  audio.OpenDevice();
  audio.OpenDevice();  // already under way
  // Adds up both outcomes, so 1 means a single report of either kind. The second is counted by its
  // prefix because the device name differs between machines.
  auto reported = [&] {
    return log.Count("no audio device could be opened; playing silently") +
           static_cast<int>(std::count_if(log.Entries().begin(), log.Entries().end(),
                                          [](const LogEntry& e) { return e.message.starts_with("playing on \""); }));
  };
  // Machines with and without sound both answer; the bound only stops a hung open.
  for (int i = 0; i < 500 && reported() == 0; ++i) {
    Frames(1, 0.01f);
    // Real time has to pass as well, since stepped frames alone take almost none.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(reported(), 1);
  EXPECT_EQ(audio.Audible(), log.Contains("playing on \""));
  EXPECT_TRUE(source->IsPlaying()) << "the clip carries on wherever it plays";
}

TEST_F(AudioFixture, ClipEndsAfterItsLengthOverPitch) {
  struct Case {
    float pitch;
    int framesToEnd;  // 0.1 s frames covering 0.6 s ÷ pitch
  } cases[] = {{1, 6}, {2, 3}, {0.5f, 12}, {3, 2}};
  for (const Case& c : cases) {
    source->SetClip(Clip(0.6f));
    source->SetPitch(c.pitch);
    source->Play();
    // Stops one frame short of the end. At pitch 2 the 0.6 s clip lasts 0.3 s: two frames have
    // played 0.4 s of it, and the third finishes it.
    Frames(c.framesToEnd - 1);
    EXPECT_TRUE(source->IsPlaying()) << "pitch " << c.pitch;
    Frames(1);
    EXPECT_FALSE(source->IsPlaying()) << "pitch " << c.pitch;
    EXPECT_EQ(source->Time(), 0) << "pitch " << c.pitch;
  }
}

TEST_F(AudioFixture, ManyShortFramesEndExactlyOnTime) {
  source->SetClip(Clip(1.0f));
  source->Play();
  // 1/60 has no exact float value, so the steps add up to roughly 1 s. The end must still fall in
  // the sixtieth frame and not slip into the next.
  Frames(59, 1.0f / 60);
  EXPECT_TRUE(source->IsPlaying());
  Frames(1, 1.0f / 60);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, LoopWrapsAndStopRewinds) {
  source->SetClip(Clip(0.5f));
  source->SetLoop(true);
  source->Play();
  // 0.7 s is one full pass of 0.5 s and 0.2 s of the second.
  Frames(7);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.2f, 1e-4);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->Time(), 0);
  // Turning the loop off lets the current pass finish.
  source->Play();
  Frames(3);
  source->SetLoop(false);
  Frames(2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, PauseHoldsTheTime) {
  source->SetClip(Clip(0.5f));
  source->Play();
  Frames(2);
  source->Pause();
  // A second of frames, twice the clip's length, would have ended it had the clock kept running.
  Frames(10);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.2f, 1e-4);
  source->UnPause();
  EXPECT_TRUE(source->IsPlaying());
  Frames(2);
  EXPECT_TRUE(source->IsPlaying());
  Frames(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, OneShotsOverlapEachOtherAndTheClip) {
  source->SetClip(Clip(0.2f));
  source->Play();
  source->PlayOneShot(Clip(0.4f), 0.5f);
  Frames(1);
  source->PlayOneShot(Clip(0.4f));
  Frames(2);
  EXPECT_TRUE(source->IsPlaying());  // clip over, the shots go on
  Frames(1);
  EXPECT_TRUE(source->IsPlaying());  // the first shot is over, the second started a frame later
  Frames(1);
  EXPECT_FALSE(source->IsPlaying());
  // Play restarts the clip, Stop ends every shot too.
  source->PlayOneShot(Clip(1.0f));
  source->Play();
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, PlayRestartsFromTheBeginning) {
  source->SetClip(Clip(0.5f));
  source->Play();
  Frames(4);
  source->Play();
  // Eight frames are 0.8 s, more than the clip holds; without the restart it would be over by now.
  Frames(4);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.4f, 1e-4);
  // A new clip stops the old one; the same clip again changes nothing.
  AudioClipPtr next = Clip(0.5f);
  // Same length as the old clip but another object, so it is identity that decides whether
  // playback stops.
  source->SetClip(next);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  Frames(2);
  source->SetClip(next);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 0.2f, 1e-4);
}

TEST_F(AudioFixture, SoundKeepsRealTimeWhenTheGameStops) {
  // Scaled time stands still at 0, so the clip can reach its end only if audio counts the unscaled
  // frame length.
  engine.GetTime().SetTimeScale(0);
  source->SetClip(Clip(0.3f));
  source->Play();
  Frames(3);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, GlobalPauseAndBackgroundHoldEverySource) {
  source->SetClip(Clip(0.3f));
  source->Play();
  Frames(1);
  audio.SetPaused(true);
  source->PlayOneShot(Clip(0.1f));  // started while paused: waits too
  // Long enough to finish both the clip, with 0.2 s left, and the waiting shot, if either still
  // ran.
  Frames(5);
  EXPECT_NEAR(source->Time(), 0.1f, 1e-4);
  audio.SetPaused(false);
  engine.NotifyPause(true);
  Frames(5);
  EXPECT_TRUE(source->IsPlaying());
  engine.NotifyPause(false);
  // No time was lost or gained in the two holds: exactly the remaining 0.2 s plays out.
  Frames(2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, PlayOnAwakeFollowsEnablingAndDisablingStops) {
  GameObject* g = engine.CreateGameObject("ambience");
  // Inactive before the component is added, so that enabling happens once the clip is in place and
  // has something to start.
  g->SetActive(false);
  auto* ambience = g->AddComponent<AudioSource>();
  ambience->SetClip(Clip(1.0f));
  g->SetActive(true);
  EXPECT_TRUE(ambience->IsPlaying());
  ambience->SetEnabled(false);
  EXPECT_FALSE(ambience->IsPlaying());
  ambience->SetPlayOnAwake(false);
  ambience->SetEnabled(true);
  EXPECT_FALSE(ambience->IsPlaying());
}

TEST_F(AudioFixture, MisuseIsLoggedAndIgnored) {
  LogCapture log;
  source->Play();  // no clip yet
  source->PlayOneShot(nullptr);
  source->SetClip(Clip(1.0f));
  // Disabled after the clip is set, so the next Play is refused for this reason and not for a
  // missing clip.
  source->SetEnabled(false);
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(log.Count("Play on the audio source of \"speaker\" has no clip"), 1);
  EXPECT_EQ(log.Count("PlayOneShot on the audio source of \"speaker\" got no clip"), 1);
  EXPECT_EQ(log.Count("Play on the disabled audio source of \"speaker\" is ignored"), 1);
}

TEST_F(AudioFixture, SettingsAreClamped) {
  source->SetVolume(1.5f);
  source->SetPitch(-1);
  source->SetSpatialBlend(2);
  source->SetMinDistance(10);
  // A maximum below the minimum is raised to it: 5 becomes 10.
  source->SetMaxDistance(5);
  audio.SetVolume(-1);
  EXPECT_EQ(source->Volume(), 1);
  EXPECT_EQ(source->Pitch(), 0);
  EXPECT_EQ(source->SpatialBlend(), 1);
  EXPECT_EQ(source->MaxDistance(), 10);
  EXPECT_EQ(audio.Volume(), 0);
}

TEST_F(AudioFixture, SeekingMovesTheEnd) {
  source->SetClip(Clip(1.0f));
  source->Play();
  source->SetTime(0.8f);
  Frames(1);
  EXPECT_TRUE(source->IsPlaying());
  Frames(1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, DestroyedSourcesAndListenersLeaveTheSystem) {
  GameObject* ears = engine.CreateGameObject("ears");
  ears->AddComponent<AudioListener>();
  source->SetClip(Clip(1.0f));
  source->Play();
  engine.Destroy(ears);
  engine.Destroy(source->gameObject());
  // Runs the audio update after both objects were destroyed in mid-use. There is nothing to
  // compare; the test passes by getting through. `source` must not be used from here on.
  Frames(2);  // nothing dangles
  SUCCEED();
}

TEST(AudioClip, FactoriesCheckTheirInput) {
  LogCapture log;
  std::vector<float> three(3, 0.0f);
  // Each of these three inputs breaks one rule alone. Three samples do divide into 3 channels, so
  // here just the channel count is wrong.
  EXPECT_EQ(AudioClip::FromFloat("bad", three, 3, 44100), nullptr);
  EXPECT_EQ(AudioClip::FromFloat("odd", three, 2, 44100), nullptr);
  EXPECT_EQ(AudioClip::FromFloat("rate", three, 1, 0), nullptr);
  EXPECT_EQ(log.Count("clip \"bad\": 3 channels, expected 1 or 2"), 1);
  EXPECT_EQ(log.Count("clip \"odd\": 3 samples do not split into 2 channels"), 1);
  EXPECT_EQ(log.Count("clip \"rate\": sample rate 0 Hz, expected more than 0"), 1);

  // Both extremes must land on full scale although their magnitudes differ by one. Dividing by
  // 32768 would leave the first at 0.99997, which the float comparison rejects.
  std::vector<std::int16_t> pcm = {32767, -32768, 0, 16384};
  AudioClipPtr stereo = AudioClip::FromPcm16("pcm", pcm, 2, 2);
  ASSERT_NE(stereo, nullptr);
  EXPECT_EQ(stereo->Frames(), 2);
  EXPECT_FLOAT_EQ(stereo->Length(), 1.0f);
  EXPECT_FLOAT_EQ(stereo->Samples()[0], 1.0f);
  EXPECT_FLOAT_EQ(stereo->Samples()[1], -1.0f);
  EXPECT_NEAR(stereo->Samples()[3], 0.5f, 1e-4);

  std::vector<float> loud = {2.0f, -3.0f};
  AudioClipPtr clamped = AudioClip::FromFloat("loud", loud, 1, 8000);
  EXPECT_EQ(clamped->Samples(), (std::vector<float>{1.0f, -1.0f}));
  EXPECT_NE(clamped->Id(), stereo->Id());
}

TEST_F(AudioFixture, DeferredClipsAreMadeOnceAndOnlyWhenTheirSamplesAreRead) {
  int renders = 0;
  // The frame count and rate are given up front, so the length of 500 / 1000 = 0.5 s is known
  // before any sample exists.
  AudioClipPtr piece = AudioClip::Deferred("piece", 500, 1, 1000, [&] {
    ++renders;
    return std::vector<float>(500, 2.0f);
  });
  ASSERT_NE(piece, nullptr);
  EXPECT_FLOAT_EQ(piece->Length(), 0.5f);
  source->SetClip(piece);
  source->Play();
  Frames(4);
  EXPECT_TRUE(source->IsPlaying());
  Frames(1);
  EXPECT_FALSE(source->IsPlaying()) << "timed by its length alone";
  EXPECT_EQ(renders, 0) << "the silent device needs no samples";
  EXPECT_EQ(piece->Samples(), std::vector<float>(500, 1.0f));  // clamped as any clip
  // A second read must return the kept samples, not render again.
  piece->Samples();
  EXPECT_EQ(renders, 1);
}

TEST(AudioClip, DeferredFactoryChecksItsInputAndTheRender) {
  LogCapture log;
  auto render = [] { return std::vector<float>(3, 0.25f); };
  EXPECT_EQ(AudioClip::Deferred("negative", -1, 1, 1000, render), nullptr);
  EXPECT_EQ(AudioClip::Deferred("mute", 10, 1, 1000, nullptr), nullptr);
  EXPECT_EQ(AudioClip::Deferred("rate", 10, 1, 0, render), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 3);
  AudioClipPtr longer = AudioClip::Deferred("longer", 5, 1, 1000, render);
  // A short render is filled up with zeros to the promised 5 samples, so the clip keeps the length
  // its playback is timed by.
  EXPECT_EQ(longer->Samples(), (std::vector<float>{0.25f, 0.25f, 0.25f, 0, 0}));
  EXPECT_EQ(log.Count("clip \"longer\": rendered 3 samples, expected 5"), 1);
}
