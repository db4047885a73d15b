/*
 * Drives the sound manager through real engine frames and checks what its two audio sources, one
 * for effects and one for music, are doing. The fixture puts an in-memory preference store in
 * place before the engine is built, and a test that needs other Sound or Music levels writes them
 * before it makes the manager, because the levels are applied while the manager comes up. Requests
 * then go through the static PlayClip, and stepped frames let recordings run out and fades
 * advance. The menu's click takes another path, through an event.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Events.h"
#include "game/mission/MenuSoundManager.h"
#include "game/mission/SoundManager.h"
#include "tests/support/FrameSteps.h"

using namespace Warden;
using engine::AudioClip;
using engine::AudioClipPtr;
using engine::PreferenceStore;
using Clip = SoundManager::ClipName;

namespace {

// The samples are a constant 0.1, not zeros. Their number is the length times the rate, so 0.05 s
// at 8000 gives 400.
AudioClipPtr Silence(const char* name, float seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * 8000), 0.1f);
  return AudioClip::FromFloat(name, samples, 1, 8000);
}

// A sound manager with short recordings on a fresh in-memory store.
struct SoundFixture : ::testing::Test {
  // Declared before the engine so that the store is swapped before the engine is constructed.
  std::unique_ptr<PreferenceStore> previous = PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  engine::Engine engine;
  SoundManager* manager = nullptr;

  ~SoundFixture() override { PreferenceStore::SetCurrent(std::move(previous)); }
  PreferenceStore& Store() { return PreferenceStore::Current(); }

  // The object stays inactive until its sources and clips are set, so the manager wakes with all
  // of them in place. The fixture's own pointer is left alone, which lets a test make a second
  // manager.
  SoundManager* MakeManager() {
    engine::GameObject* g = engine.CreateGameObject("SoundManager");
    g->SetActive(false);
    auto* m = g->AddComponent<SoundManager>();
    m->soundSource = g->AddComponent<engine::AudioSource>();
    m->musicSource = g->AddComponent<engine::AudioSource>();
    m->soundSource->SetPlayOnAwake(false);
    m->musicSource->SetPlayOnAwake(false);
    m->clickBtnSound = Silence("click", 0.05f);
    m->countingCoinSound = Silence("coin", 0.1f);
    // Four seconds outlast the longest run with these pieces, 67 frames or about 1.1 s, while the
    // 0.2 s pieces below end within 30 frames.
    m->cityBGMusic = Silence("city", 4);
    m->loadingBGMusic = Silence("loading", 4);
    m->defeatMusic = Silence("defeat", 0.2f);
    m->victoryMusic = Silence("victory", 0.2f);
    g->SetActive(true);
    return m;
  }
  void Make() { manager = MakeManager(); }
  void Frames(int n) { engine::test::StepFrames(engine, n, 1 / 60.0f); }
  engine::AudioSource& Effects() { return *manager->soundSource; }
  engine::AudioSource& Music() { return *manager->musicSource; }
};

}  // namespace

TEST_F(SoundFixture, MissingVolumesAreWrittenAsOneAndSavedOnesApplied) {
  Make();
  EXPECT_EQ(Store().GetFloat("Sound"), 1.0f);
  EXPECT_EQ(Store().GetFloat("Music"), 1.0f);
  EXPECT_EQ(SoundManager::Instance.Get(), manager);

  // The first manager has to go before the next is made, since a live one keeps its place as the
  // instance.
  engine.DestroyImmediate(manager->gameObject());
  Store().SetFloat("Sound", 0.25f);
  Store().SetFloat("Music", 0.5f);
  Make();
  EXPECT_EQ(Effects().Volume(), 0.25f);
  EXPECT_EQ(Music().Volume(), 0.5f);
}

TEST_F(SoundFixture, SoundZeroSilencesEveryEffect) {
  Store().SetFloat("Sound", 0);
  Make();
  SoundManager::PlayClip(Clip::ClickBtnSound);
  SoundManager::PlayClip(Clip::CountingCoinSound);
  EXPECT_FALSE(Effects().IsPlaying());
}

TEST_F(SoundFixture, AnyOtherSoundLevelPlaysEffectsAtTheirOwnVolume) {
  Store().SetFloat("Sound", 0.3f);
  Make();
  SoundManager::PlayClip(Clip::ClickBtnSound);
  EXPECT_TRUE(Effects().IsPlaying());
  // The stored 0.3 lets effects sound but does not scale them: the click plays at its own 1.0.
  EXPECT_EQ(Effects().Volume(), 1.0f);
}

TEST_F(SoundFixture, CountingCoinRequestedEveryFramePlaysOnlyWhenTheSourceIsSilent) {
  Make();
  int starts = 0;
  for (int frame = 0; frame < 21; ++frame) {  // 0.35 s of a 0.1 s recording
    // Read before the request, so that only a change from silent to playing counts as a start.
    const bool was = Effects().IsPlaying();
    SoundManager::PlayClip(Clip::CountingCoinSound);
    if (!was && Effects().IsPlaying()) ++starts;
    Frames(1);
  }
  // A recording lasts 6 frames, so starts at frames 0, 6, 12 and 18 make four; an end noticed one
  // frame late gives 0, 7 and 14, which is three.
  EXPECT_GE(starts, 3);
  EXPECT_LE(starts, 4);
  EXPECT_FLOAT_EQ(Effects().Volume(), 0.2f);
}

TEST_F(SoundFixture, TheCurrentPieceIsNotRestarted) {
  Make();
  SoundManager::PlayClip(Clip::CityBGMusic);
  Frames(30);
  const float at = Music().Time();
  SoundManager::PlayClip(Clip::CityBGMusic);
  Frames(1);
  // A restart would put the position near one frame, far below the half second reached before.
  EXPECT_GT(Music().Time(), at);
  EXPECT_FLOAT_EQ(Music().Volume(), 0.4f);
  EXPECT_TRUE(Music().Loop());
}

TEST_F(SoundFixture, ANewPieceFadesTheOldOneOutOverOneSecond) {
  Make();
  SoundManager::PlayClip(Clip::CityBGMusic);
  Frames(5);
  SoundManager::PlayClip(Clip::LoadingBGMusic);
  Frames(30);
  EXPECT_EQ(Music().Clip(), manager->cityBGMusic);
  // Halfway through the fade the city's 0.4 is down to 0.2; the tolerance is worth three frames of
  // fading.
  EXPECT_NEAR(Music().Volume(), 0.2f, 0.02f);
  // Now 62 frames since the request, just past the 60 that the fade takes.
  Frames(32);
  EXPECT_EQ(Music().Clip(), manager->loadingBGMusic);
  EXPECT_TRUE(Music().IsPlaying());
  EXPECT_FLOAT_EQ(Music().Volume(), 1.0f);
}

TEST_F(SoundFixture, DefeatAndVictoryMusicPlayOnceAndStop) {
  Make();
  for (Clip clip : {Clip::DefeatMusic, Clip::VictoryMusic}) {
    // Takes off the piece left by the previous pass, so each request meets an empty source and
    // must play without a frame stepped.
    Music().SetClip(nullptr);
    SoundManager::PlayClip(clip);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_FALSE(Music().Loop());
    Frames(30);
    EXPECT_FALSE(Music().IsPlaying()) << static_cast<int>(clip);
  }
}

TEST_F(SoundFixture, MusicZeroStartsNoNewPiece) {
  Store().SetFloat("Music", 0);
  Make();
  SoundManager::PlayClip(Clip::CityBGMusic);
  EXPECT_FALSE(Music().IsPlaying());
}

TEST_F(SoundFixture, ALiveManagerKeepsServingAndASuccessorTakesOverOnceItIsGone) {
  Make();
  SoundManager* second = MakeManager();
  // The reference turns false once its object is destroyed, where the raw pointer could not be
  // tested.
  engine::Ref<SoundManager> secondRef(second);
  Frames(1);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(SoundManager::Instance.Get(), manager);

  engine.DestroyImmediate(manager->gameObject());
  EXPECT_FALSE(SoundManager::Instance);
  SoundManager* successor = MakeManager();
  Frames(1);
  EXPECT_EQ(SoundManager::Instance.Get(), successor);
}

TEST_F(SoundFixture, MenuClickPlaysTheClickAndLeavesNoSubscriber) {
  {
    engine::GameObject* g = engine.CreateGameObject("MenuSound");
    g->SetActive(false);
    auto* menu = g->AddComponent<MenuSoundManager>();
    auto* click = g->AddComponent<engine::AudioSource>();
    click->SetPlayOnAwake(false);
    click->SetClip(Silence("click", 0.05f));
    menu->clickSource = click;
    g->SetActive(true);
    Corvid::Events::MenuClickSound.Call();
    EXPECT_TRUE(click->IsPlaying());
    engine.DestroyImmediate(g);
  }
  // The event outlives the engine object, so a subscriber left behind would still be called by
  // later tests.
  EXPECT_EQ(Corvid::Events::MenuClickSound.SubscriberCount(), 0);
}
