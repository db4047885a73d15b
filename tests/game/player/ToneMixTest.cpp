/*
 * Checks that clips mixed from tones are rendered on demand and come out at the frame count they
 * announced. A table gathers two hand-built mixes and several of the game's sounds, and one loop
 * puts them all through the same checks. Asking for the samples triggers the rendering, so
 * readiness is tested before that.
 */
#include "content/prefabs/ToneMix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/prefabs/players/SoldierSounds.h"
#include "content/prefabs/vehicles/VehicleSounds.h"
#include "content/prefabs/weapons/WeaponSounds.h"
#include "engine/core/LogCapture.h"

namespace {

using content::ToneMix;

engine::Tone Beep(float seconds) {
  engine::Tone t;
  t.Duration = seconds;
  t.Amplitude.Release = 0.01f;
  return t;
}

// The length is promised before the samples exist; a render of another size would be cut or padded.
TEST(ToneMix, TheLengthGivenUpFrontIsTheLengthRendered) {
  const struct {
    const char* what;
    engine::AudioClipPtr clip;
  } cases[] = {
      {"late part", ToneMix::Deferred("Late", {{Beep(0.1f)}, {Beep(0.05f), 0.3f, 0.5f}}, {})},
      {"longer loop", ToneMix::Loop("Loop", {{Beep(0.1f)}}, {}, 1)},
      {"reload", content::WeaponSounds::Reload()},
      {"grenade", content::WeaponSounds::GrenadeBlast()},
      {"rotor", content::VehicleSounds::Rotor()},
      {"explosion", content::VehicleSounds::Explosion()},
      {"land", content::SoldierSounds::Land()},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.clip) << c.what;
    EXPECT_FALSE(c.clip->Ready()) << c.what << " was rendered before anything asked for it";
    // Opened anew for each clip, so that a logged message is blamed on the right one.
    engine::LogCapture log;
    const std::vector<float>& samples = c.clip->Samples();
    EXPECT_EQ(samples.size(), static_cast<size_t>(c.clip->Frames())) << c.what;
    EXPECT_TRUE(log.Entries().empty()) << c.what;
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    EXPECT_GT(loudest, 0.05f) << c.what << " is set to its level, not silent";
  }
  // A 0.1 s tone in a loop of length 1 gives a clip of 1 s, not 0.1 s.
  EXPECT_NEAR(cases[1].clip->Length(), 1.0f, 1e-3f) << "a loop lasts its whole cycles";
}

}  // namespace
