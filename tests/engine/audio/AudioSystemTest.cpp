/*
 * Checks what the audio system asks of its output device. The fixture swaps in a recording device
 * that makes no sound but notes each voice's start, offset, pause and settings in maps the tests
 * can read. A test then plays sources and usually steps frames, since volume, position and fades
 * are read after a frame, while pauses are checked straight after the call. Voices are looked up
 * by number, so the order in which sounds start matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <map>
#include <set>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// Remembers what the system asked of each voice.
struct RecordingDevice : AudioDevice {
  struct Voice {
    bool Started = false, Paused = false;
    float Offset = 0;
    VoiceSettings Settings{};
  };
  // These point at the fixture's own data, so the record stays readable once the device has been
  // handed to the system.
  std::map<int, Voice>* voices;
  ListenerSettings* listener;
  // Counted up before use and never reused: the first voice is 1, and a new one never takes the
  // number of a destroyed one.
  int next = 0;
  RecordingDevice(std::map<int, Voice>* v, ListenerSettings* l) : voices(v), listener(l) {}
  bool Audible() const override { return true; }
  int CreateVoice() override {
    (*voices)[++next];
    return next;
  }
  void DestroyVoice(int v) override { voices->erase(v); }
  // Replaces the whole record, so a pause or settings noted before the start are back at their
  // defaults. The clip and the loop flag are not kept.
  void Start(int v, const AudioClipPtr&, float offset, bool) override {
    (*voices)[v] = {.Started = true, .Offset = offset};
  }
  // Indexing creates a missing entry, so a call for a voice already destroyed would bring it back
  // and show in the voice count.
  void Stop(int v) override { (*voices)[v].Started = false; }
  void SetPaused(int v, bool p) override { (*voices)[v].Paused = p; }
  void Configure(int v, const VoiceSettings& s) override { (*voices)[v].Settings = s; }
  void SetListener(const ListenerSettings& s) override { *listener = s; }
};

AudioClipPtr Clip(float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * 1000), 0.0f);
  return AudioClip::FromFloat("test", samples, 1, 1000);
}

struct DeviceFixture : ::testing::Test {
  // Declared before the engine and so destroyed after it: the device may still write here while
  // the engine shuts down.
  std::map<int, RecordingDevice::Voice> voices, moved;
  ListenerSettings listener;
  Engine engine;
  AudioSystem& audio = engine.GetService<AudioSystem>();
  AudioSource* source = engine.CreateGameObject("speaker")->AddComponent<AudioSource>();
  DeviceFixture() { audio.UseDevice(std::make_unique<RecordingDevice>(&voices, &listener)); }
};

}  // namespace

TEST_F(DeviceFixture, VoicesCarryVolumeMuteAndPosition) {
  source->transform()->SetPosition({1, 2, 3});
  source->SetClip(Clip(1));
  source->SetVolume(0.8f);
  source->SetSpatialBlend(1);
  source->Play();
  // Takes voice 2, the clip having taken voice 1. Its gain is the source's volume times its own,
  // 0.8 × 0.5 = 0.4.
  source->PlayOneShot(Clip(1), 0.5f);
  audio.SetVolume(0.5f);
  engine.Frame(0.1f);
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_FLOAT_EQ(voices[1].Settings.Gain, 0.8f);
  EXPECT_FLOAT_EQ(voices[2].Settings.Gain, 0.4f);
  EXPECT_EQ(voices[1].Settings.Position, Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(listener.Gain, 0.5f);  // the master volume is the listener's
  source->SetMute(true);
  engine.Frame(0.1f);
  // Muting sends a gain of 0 and leaves the voice running, so unmuting needs no restart.
  EXPECT_EQ(voices[1].Settings.Gain, 0);
  EXPECT_TRUE(source->IsPlaying());
}

TEST_F(DeviceFixture, FinishedOneShotsGiveTheirVoiceBack) {
  source->PlayOneShot(Clip(0.1f));
  EXPECT_EQ(voices.size(), 1u);
  engine.Frame(0.1f);
  EXPECT_TRUE(voices.empty());
}

TEST_F(DeviceFixture, PausesReachTheDeviceAndKeepEachOther) {
  source->SetClip(Clip(1));
  source->Play();
  source->Pause();
  audio.SetPaused(true);
  audio.SetPaused(false);
  EXPECT_TRUE(voices[1].Paused) << "the source's own pause outlasts the global one";
  source->UnPause();
  EXPECT_FALSE(voices[1].Paused);
  engine.NotifyPause(true);
  EXPECT_TRUE(voices[1].Paused);
  engine.NotifyPause(false);
  EXPECT_FALSE(voices[1].Paused);
}

TEST_F(DeviceFixture, ANewDeviceTakesOverWhereTheClockStands) {
  source->SetClip(Clip(1));
  source->Play();
  engine.Frame(0.25f);
  // Numbers its voices from 1 again, hence moved[1] below.
  audio.UseDevice(std::make_unique<RecordingDevice>(&moved, &listener));
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(moved[1].Started);
  EXPECT_NEAR(moved[1].Offset, 0.25f, 1e-5);
}

TEST_F(DeviceFixture, TheLastEnabledListenerIsHeard) {
  GameObject* first = engine.CreateGameObject("first");
  first->transform()->SetPosition({5, 0, 0});
  first->AddComponent<AudioListener>();
  GameObject* second = engine.CreateGameObject("second");
  second->transform()->SetPosition({0, 0, 9});
  second->AddComponent<AudioListener>();
  engine.Frame(0.1f);
  EXPECT_EQ(listener.Position, Vector3(0, 0, 9));
  second->SetActive(false);
  engine.Frame(0.1f);
  EXPECT_EQ(listener.Position, Vector3(5, 0, 0));
  engine.Destroy(first);
  engine.Frame(0.1f);
  engine.Frame(0.1f);
  // The second listener is still inactive and the first is gone, so the position falls back to the
  // origin.
  EXPECT_EQ(listener.Position, Vector3(0));
}

TEST_F(DeviceFixture, ALongClipStillBeingMadeIsHeardFromWhereItsClockStands) {
  // Holds the render back until the test lets it go, which fixes the moment the samples become
  // ready. The future is shared because a plain one cannot be copied into the lambda.
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  AudioClipPtr piece = AudioClip::Deferred("piece", 3000, 1, 1000, [gate] {
    gate.wait();
    return std::vector<float>(3000, 0.5f);
  });
  source->SetClip(piece);
  source->Play();
  engine.Frame(0.1f);
  EXPECT_FALSE(voices[1].Started) << "the frame would have waited for the synthesis";
  EXPECT_TRUE(source->IsPlaying());
  // Has to come before the Samples call, which waits for a render that itself waits for this.
  release.set_value();
  piece->Samples();  // waits for the worker's render
  engine.Frame(0.1f);
  EXPECT_TRUE(voices[1].Started);
  // The start uses the clock as it stood before this frame's own 0.1 s was added: 0.1, not 0.2.
  EXPECT_NEAR(voices[1].Offset, 0.1f, 1e-5);
}

TEST_F(DeviceFixture, AShortClipStillToBeMadeIsHeardFromItsFirstSample) {
  AudioClipPtr click = AudioClip::Deferred("click", 50, 1, 1000, [] { return std::vector<float>(50, 0.5f); });
  source->PlayOneShot(click);
  // Started inside PlayOneShot, with no frame in between, although its 0.05 s of samples had not
  // been made.
  EXPECT_TRUE(voices[1].Started);
  EXPECT_EQ(voices[1].Offset, 0);
}

TEST_F(DeviceFixture, EachPlayPicksAVariantAtAJitteredPitch) {
  const std::vector<AudioClipPtr> variants{Clip(1), Clip(1), Clip(1)};
  source->SetVariants(variants);
  source->SetPitch(2);
  source->SetPitchJitter(0.05f);
  source->SetSpatialBlend(1);
  source->SetAirAbsorption(3);
  std::set<const AudioClip*> heard;
  std::set<float> pitches;
  // Enough rounds for chance not to matter: with even, independent picks, one of three variants
  // stays unheard in about 3 × (2/3)^40, or 3 in ten million runs.
  for (int i = 0; i < 40; ++i) {
    source->Play();
    engine.Frame(0.01f);
    heard.insert(source->Clip().get());
    // Play without a Stop before it keeps using voice 1, so every round is read from there.
    const VoiceSettings& s = voices[1].Settings;
    pitches.insert(s.Pitch);
    // The jitter is a share of the pitch: 2 × 0.95 = 1.9 up to 2 × 1.05 = 2.1.
    EXPECT_GE(s.Pitch, 1.9f);
    EXPECT_LE(s.Pitch, 2.1f);
    EXPECT_FLOAT_EQ(s.AirAbsorption, 3);
  }
  EXPECT_EQ(heard.size(), variants.size()) << "every variant comes round";
  for (const AudioClip* clip : heard)
    EXPECT_TRUE(std::any_of(variants.begin(), variants.end(), [&](const AudioClipPtr& v) { return v.get() == clip; }));
  EXPECT_GT(pitches.size(), 10u);
}

TEST_F(DeviceFixture, AStoppedSoundFadesOutInsteadOfClickingAndAReplayGetsAFreshVoice) {
  source->SetClip(Clip(1));
  source->Play();
  engine.Frame(0.1f);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying()) << "stopped at once for the game";
  source->Play();  // a gun firing again over the last shot's fade
  engine.Frame(AudioSource::StopFade / 2);
  ASSERT_EQ(voices.size(), 2u);
  EXPECT_TRUE(voices[1].Started);
  EXPECT_NEAR(voices[1].Settings.Gain, 0.5f, 0.01f) << "half way out";
  EXPECT_FLOAT_EQ(voices[2].Settings.Gain, 1);
  // One and a half fade lengths have now passed since the stop, so voice 1 is due to be gone.
  engine.Frame(AudioSource::StopFade);
  // Uses count, as indexing would create the very entry that should be missing.
  EXPECT_EQ(voices.count(1), 0u) << "given back once faded";
  EXPECT_TRUE(voices[2].Started);
}
