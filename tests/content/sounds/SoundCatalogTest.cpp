#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/weapons/WeaponSounds.h"
#include "content/sounds/FootstepClips.h"
#include "content/sounds/MusicPieces.h"
#include "content/sounds/SoundCatalog.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/SoundFigures.h"

using content::SoundCatalog;
using content::SoundLevels;
using engine::SoundFigures;

namespace {

// Every clip rendered once, on workers side by side, and shared by the tests below.
const std::vector<SoundCatalog::Entry>& Rendered() {
  static const auto all = [] {
    auto entries = SoundCatalog::All();
    for (const auto& e : entries) e.clip->Prepare();
    for (const auto& e : entries) e.clip->Samples();
    return entries;
  }();
  return all;
}

std::span<const float> Samples(const engine::AudioClipPtr& clip) { return clip->Samples(); }

SoundFigures::Profile Profile(const engine::AudioClipPtr& clip) {
  return SoundFigures::BandProfile(Samples(clip), clip->Frequency());
}

// The mean profile of a few clips, in dB.
SoundFigures::Profile Mean(const std::vector<engine::AudioClipPtr>& clips) {
  SoundFigures::Profile mean{};
  for (const auto& c : clips) {
    const auto p = Profile(c);
    for (size_t b = 0; b < mean.size(); ++b) mean[b] += p[b] / static_cast<float>(clips.size());
  }
  return mean;
}

}  // namespace

TEST(SoundCatalog, LoopsWrapSeamlesslyAndOneShotsEndInSilence) {
  for (const auto& e : Rendered()) {
    const auto s = Samples(e.clip);
    ASSERT_FALSE(s.empty()) << e.clip->Name();
    if (e.loop) {
      EXPECT_LE(SoundFigures::JoinJump(s, e.clip->Frequency()), 1.0f) << e.clip->Name();
    } else {
      EXPECT_LT(std::fabs(s.front()), 1e-3f) << e.clip->Name() << " starts with a click";
      EXPECT_LT(std::fabs(s.back()), 1e-3f) << e.clip->Name() << " is cut off";
    }
  }
}

TEST(SoundCatalog, EveryClipIsHeardAtItsCategorysLevel) {
  for (const auto& e : Rendered()) {
    const float heard =
        engine::Loudness::Level(Samples(e.clip), e.clip->Frequency()) + 20 * std::log10(e.level.playVolume);
    EXPECT_NEAR(heard, SoundLevels::Heard(e.level.category), 2)
        << e.clip->Name() << " (" << SoundLevels::Name(e.level.category) << ")";
  }
  // The order is chosen: weapons and impacts over the interface, music and ticks under it.
  using C = content::SoundCategory;
  EXPECT_GT(SoundLevels::Heard(C::Weapons), SoundLevels::Heard(C::Interface) + 5);
  EXPECT_GT(SoundLevels::Heard(C::Impacts), SoundLevels::Heard(C::Interface) + 5);
  EXPECT_LT(SoundLevels::Heard(C::Music), SoundLevels::Heard(C::Interface));
}

TEST(SoundCatalog, EveryCueCarriesEnergyASmallSpeakerPlays) {
  for (const auto& e : Rendered())
    EXPECT_GT(SoundFigures::BandShare(Samples(e.clip), e.clip->Frequency(), 300, 5000), -10) << e.clip->Name();
}

TEST(SoundCatalog, NoTwoGunsSoundAlike) {
  const auto& weapons = content::WeaponCatalog::All();
  std::map<std::string, SoundFigures::Profile> profiles;
  for (const auto& w : weapons) profiles[w.tag] = Mean(content::WeaponSounds::Shots(w));
  // One recipe scaled by pitch measured 0.5 dB apart; two guns of a class must differ by more
  // than four times that.
  for (size_t i = 0; i < weapons.size(); ++i)
    for (size_t j = i + 1; j < weapons.size(); ++j)
      EXPECT_GT(SoundFigures::ProfileDistance(profiles[weapons[i].tag], profiles[weapons[j].tag]), 2)
          << weapons[i].tag << " and " << weapons[j].tag;
  // Shot to shot they vary, but stay the same gun.
  for (const auto& w : weapons) {
    const auto& shots = content::WeaponSounds::Shots(w);
    ASSERT_GE(shots.size(), 3u);
    for (size_t v = 1; v < shots.size(); ++v) {
      EXPECT_NE(shots[v]->Samples(), shots[0]->Samples()) << w.tag;
      EXPECT_LT(SoundFigures::ProfileDistance(Profile(shots[v]), profiles[w.tag]), 3) << w.tag << " variant " << v;
    }
  }
  // The long guns ring longer than the pistol.
  auto length = [&](int i) { return content::WeaponSounds::Shots(weapons[static_cast<size_t>(i)]).front()->Length(); };
  EXPECT_GT(length(9), length(0) * 2) << "the sniper's report";
  EXPECT_GT(length(8), length(0) * 2) << "the shotgun's boom";
}

TEST(SoundCatalog, EachSurfaceStepIsKnownByItsSound) {
  using content::FootstepClips;
  std::map<FootstepClips::Surface, SoundFigures::Profile> means;
  for (auto s : FootstepClips::Surfaces) means[s] = Mean(FootstepClips::Steps(s));
  // Every variant lies nearer its own surface than any other, by the band profile.
  for (auto s : FootstepClips::Surfaces) {
    for (const auto& step : FootstepClips::Steps(s)) {
      const float own = SoundFigures::ProfileDistance(Profile(step), means[s]);
      for (auto other : FootstepClips::Surfaces) {
        if (other != s) {
          EXPECT_LT(own + 2, SoundFigures::ProfileDistance(Profile(step), means[other]))
              << step->Name() << " against " << FootstepClips::Name(other);
        }
      }
    }
  }
}

TEST(SoundCatalog, MusicRunsAMinuteAndTheMapsSoundTheirOwn) {
  using content::MusicPieces;
  for (const auto& e : Rendered()) {
    if (e.loop && e.level.category == content::SoundCategory::Music) {
      EXPECT_GE(e.clip->Length(), 60) << e.clip->Name();
    }
  }
  // A piece develops: its texture changes from section to section, where a repeated four-bar
  // template sounds the same in every stretch of it.
  for (const auto& e : Rendered()) {
    if (!e.loop || e.level.category != content::SoundCategory::Music) continue;
    const auto s = Samples(e.clip);
    const size_t stretch = static_cast<size_t>(4 * e.clip->Frequency());
    const auto first = SoundFigures::BandProfile(s.first(stretch), e.clip->Frequency());
    float furthest = 0;
    for (size_t at = stretch; at + stretch <= s.size(); at += stretch)
      furthest = std::max(furthest, SoundFigures::ProfileDistance(
                                        first, SoundFigures::BandProfile(s.subspan(at, stretch), e.clip->Frequency())));
    EXPECT_GT(furthest, 1.5f) << e.clip->Name();
  }
  const engine::AudioClipPtr maps[] = {MusicPieces::City(), MusicPieces::Desert(), MusicPieces::Dockyard(),
                                       MusicPieces::Mountain()};
  for (size_t i = 0; i < 4; ++i)
    for (size_t j = i + 1; j < 4; ++j)
      EXPECT_GT(SoundFigures::ProfileDistance(Profile(maps[i]), Profile(maps[j])), 2)
          << maps[i]->Name() << " and " << maps[j]->Name();
}
