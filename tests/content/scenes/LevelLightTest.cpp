/*
 * Checks how a map's look turns into light for each of its levels, from the JSON text to the
 * running scene. The first two tests parse small maps built in memory, one with a valid night
 * block and the others with a value out of range. The last loads the real city map, runs the
 * engine for a frame on a day level and on the night level, and compares the scene's settings with
 * what the parsed layout gives for that level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Registration.h"
#include "content/scenes/LevelFile.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace {

// Pastes `look` in unquoted, so it must be a complete JSON object; the same level is repeated five
// times, which makes 0 to 4 the valid indices.
std::string File(const std::string& look) {
  const std::string level =
      R"({"start": {"position": [0, 0, 0]}, "enemies": [{"prefab": "_Enemies/Rifleman", "position": [0, 0, 0]}]})";
  return R"({"map": "x", "look": )" + look + R"(, "levels": [)" + level + ", " + level + ", " + level + ", " + level +
         ", " + level + "]}";
}

}  // namespace

TEST(LevelLight, NightLevelsTakeTheNightValuesOverTheDays) {
  const auto layout =
      content::LevelFile::Parse(File(R"({"ambient": [0.4, 0.4, 0.4], "fogEnd": 90, "gain": [1.2, 1, 0.9],
               "night": {"levels": [2, 4], "ambient": [0.1, 0.1, 0.2], "bloomThreshold": 0.9}})"),
                                "x.json");
  ASSERT_TRUE(layout);
  const content::MapLook& look = layout->look;
  for (int level : {0, 1, 3}) {
    EXPECT_FALSE(look.LightOf(level).night) << level;
    EXPECT_FLOAT_EQ(look.LightOf(level).ambient.r, 0.4f) << level;
  }
  for (int level : {2, 4}) {
    const content::MapLight& night = look.LightOf(level);
    EXPECT_TRUE(night.night) << level;
    EXPECT_FLOAT_EQ(night.ambient.b, 0.2f);
    EXPECT_FLOAT_EQ(night.bloomThreshold, 0.9f);
    EXPECT_FLOAT_EQ(night.fogEnd, 90);  // what the night does not set stays the day's
    EXPECT_FLOAT_EQ(night.gain.r, 1.2f);
  }
}

TEST(LevelLight, BadLightValuesNameTheField) {
  // Each value lies just outside its range: a gain of 5 where 4 is the most, level 5 where the
  // last index is 4.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"gain": [5, 1, 1]})", "look.gain: expected 3 factors from 0 to 4 (red, green, blue)"},
      {R"({"cloudCover": 2})", "look.cloudCover: expected a number from 0 to 1"},
      {R"({"night": {"levels": [5]}})", "look.night.levels[0]: expected a whole number from 0 to 4"},
  };
  for (const auto& [look, message] : cases) {
    engine::LogCapture log;
    EXPECT_FALSE(content::LevelFile::Parse(File(look), "x.json")) << look;
    // Stops here unless there is exactly one entry, since the next line reads the first.
    ASSERT_EQ(log.Entries().size(), 1u) << look;
    EXPECT_TRUE(log.Entries()[0].message.ends_with(message)) << log.Entries()[0].message;
  }
}

// The city's third mission is its night level: the level switched on sets the night sky, and a
// day level of the same map does not.
TEST(LevelLight, TheLevelSwitchedOnSetsTheScenesLight) {
  const auto layout = content::LevelFile::Load(content::LevelFile::PathOf("city"));
  ASSERT_TRUE(layout);
  for (int level : {0, 2}) {
    // Each level gets a fresh store; the inner block destroys the engine before the previous store
    // is put back.
    auto previous = engine::PreferenceStore::SetCurrent(engine::PreferenceStore::OpenInMemory());
    {
      engine::Engine e;
      content::SceneCatalog::RegisterAll(e.Scenes());
      // Theme and level are stored before the scene loads, so that they can decide what it builds.
      engine::PreferenceStore::Current().SetInt("CurTheme", 0);
      engine::PreferenceStore::Current().SetInt("CurLevel", level);
      e.Scenes().LoadScene(1);
      e.Frame(1 / 60.0f);
      const auto& settings = e.Scenes().ActiveScene().GetService<engine::RenderSettings>();
      const content::MapLight& expected = layout->look.LightOf(level);
      // Compared with the literal index, not `expected.night`, so a city file that lost its night
      // level would fail.
      EXPECT_EQ(settings.Night, level == 2);
      EXPECT_FLOAT_EQ(settings.AmbientLight.b, expected.ambient.b) << level;
      EXPECT_FLOAT_EQ(settings.Exposure, expected.exposure) << level;
      EXPECT_FLOAT_EQ(e.FindObjectOfType<engine::Light>()->Intensity, expected.sunIntensity) << level;
    }
    engine::PreferenceStore::SetCurrent(std::move(previous));
  }
}
