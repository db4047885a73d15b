/*
 * Checks the level files of the four maps twice over: as data, through the level reader and its
 * log, and as loaded scenes, through the objects that appear in them. The data tests expect
 * shipped files to read without an error and broken ones to be refused with a single message that
 * names the field. The scene tests boot a session, load a map by theme and level, let time run and
 * then look up soldiers, vehicles and sounds in the engine. Themes and levels both count from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/Registration.h"
#include "content/scenes/LevelFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/LogCapture.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/core/Events.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyGenerator.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/player/FootstepSounds.h"
#include "game/player/PlayerBehaviour.h"
#include "game/vehicles/Helicopter.h"
#include "game/vehicles/Vehicle.h"
#include "tests/support/GameSession.h"

namespace {

// The position in this list is the theme number that Play takes, so the order matters: 0 loads the
// city and 3 the snow map.
constexpr const char* Maps[] = {"city", "desert", "dockyard", "snow"};

// One map scene on a fresh store, at the level asked for.
struct LevelScene : Warden::test::GameSession, ::testing::Test {
  LevelScene() { Boot(); }
  void Play(int theme, int level) {
    LoadMission(theme, level);
    // One frame is stepped so that the loaded scene has run before a test looks at it.
    Frames(1);
  }
};

// Adds the soldiers placed at the start to one for each wave point. Zombies are left out, in line
// with the reader's rule that a level with nothing but zombies cannot be won. Two enemies and a
// wave of three points give 5.
int Soldiers(const content::LevelSettings& level) {
  int n = static_cast<int>(level.enemies.size());
  for (const auto& wave : level.waves) n += static_cast<int>(wave.points.size());
  return n;
}

}  // namespace

TEST(LevelContent, EveryLevelReadsCleanlyAndHasSoldiersWithTheFirstOneEasy) {
  for (const char* map : Maps) {
    // A new capture for each map, so an error is put down to the map that caused it.
    engine::LogCapture log;
    const auto layout = content::LevelFile::Load(content::LevelFile::PathOf(map));
    ASSERT_TRUE(layout) << map;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << map;
    const int first = Soldiers(layout->levels[0]);
    EXPECT_TRUE(first >= 1 && first <= 2) << map;
    EXPECT_TRUE(layout->levels[0].waves.empty() && layout->levels[0].zombies.empty()) << map;
    // Equal counts pass: a level may hold as many soldiers as the one before it, but not fewer.
    for (size_t i = 1; i < layout->levels.size(); ++i)
      EXPECT_GE(Soldiers(layout->levels[i]), Soldiers(layout->levels[i - 1])) << map << " level " << i;
    EXPECT_FALSE(layout->levels[4].waves.empty()) << map;
  }
}

// `count` copies of `item`, comma separated.
std::string Repeat(const std::string& item, int count) {
  std::string out;
  // The separator goes in front of each item but the first, so the result can stand directly
  // between square brackets.
  for (int i = 0; i < count; ++i) out += (i ? ", " : "") + item;
  return out;
}

TEST(LevelContent, BadContentFieldsNameTheFieldAndWhatWasExpected) {
  // Wraps the fragment as level 0 and adds four valid levels, because a file must hold five. The
  // fragment follows the start field and its comma, so it has to be one or more members without a
  // trailing comma.
  const auto file = [](const std::string& level) {
    const std::string other =
        R"({"start": {"position": [0, 0, 0]}, "enemies": [{"prefab": "_Enemies/Rifleman", "position": [0, 0, 0]}]})";
    return R"({"map": "x", "levels": [{"start": {"position": [0, 0, 0]}, )" + level + "}, " + other + ", " + other +
           ", " + other + ", " + other + "]}";
  };
  const std::string rifleman = R"({"prefab": "_Enemies/Rifleman", "position": [0, 0, 0]})";
  // Ends in a comma so that the field under test can follow. It keeps a level winnable, leaving
  // the bad field as the one error. The helicopter cases omit it and still get the helicopter's
  // message, so the check for soldiers must come after that field is read.
  const std::string soldiers = R"("enemies": [)" + rifleman + "], ";
  const std::string registered = "expected the path of a registered template starting ";
  const std::string inWorld = "expected an array of 3 numbers from -5000 to 5000 (within the world)";
  const std::string noSoldiers =
      "levels[0].enemies: expected at least one enemy, or a wave (a level without soldiers cannot be won)";
  // Each pair is a level fragment and the exact message after the file position. The repeated
  // lists are one over their limits: 101 for 100, 1001 for 1000 and 51 for 50.
  const std::pair<std::string, std::string> cases[] = {
      {R"("enemies": [{"prefab": "_Enemies/Dragon", "position": [0, 0, 0]}])",
       "levels[0].enemies[0].prefab: " + registered + "\"_Enemies/\""},
      {R"("enemies": [{"prefab": "_Pickups/MedKit", "position": [0, 0, 0]}])",
       "levels[0].enemies[0].prefab: " + registered + "\"_Enemies/\""},
      {R"("enemies": [{"prefab": "_Enemies/Rifleman"}])",
       "levels[0].enemies[0].position: expected a value (the field is missing)"},
      {soldiers + R"("zombies": [{"position": [0, 0, 0], "waypoints": [{"position": [1, 0, 1], "wait": -1}]}])",
       "levels[0].zombies[0].waypoints[0].wait: expected a number of seconds at or above 0"},
      {R"("waves": [{"prefab": "_Enemies/Rifleman", "points": []}])",
       "levels[0].waves[0].points: expected an array of at least one point"},
      {soldiers + R"("pickups": [{"prefab": "MedKit", "position": [0, 0, 0]}])",
       "levels[0].pickups[0].prefab: " + registered + "\"_Pickups/\""},
      {soldiers + R"("vehicles": [{"prefab": "_Vehicles/Helicopter", "position": [0, 0, 0]}])",
       "levels[0].vehicles[0].prefab: expected \"_Vehicles/Car\" or \"_Vehicles/Jeep\""},
      {soldiers + R"("vehicles": [{"prefab": "_Vehicles/Car", "position": [0, 1, 0]}])",
       "levels[0].vehicles[0].position: expected a point on the ground (y of 0)"},
      {R"("helicopter": [{"position": [0, 10, 0]}])", "levels[0].helicopter: expected an array of at least 2 stops"},
      {soldiers + R"("enemyFire": {"intervalScale": 0})",
       "levels[0].enemyFire.intervalScale: expected a factor from 0.05 to 100"},
      {soldiers + R"("enemyFire": {"aimFreezeScale": -1})",
       "levels[0].enemyFire.aimFreezeScale: expected a factor from 0 to 100"},
      {R"("helicopter": [{"position": [0, 10, 0]}, {"position": [5, 10, 0], "moveTime": "slow"}])",
       "levels[0].helicopter[1].moveTime: expected a number of seconds at or above 0"},
      {R"("helicopter": [{"position": [0, 10, 0]}, {"position": [5, 10, 0], "moveTime": -1e300}])",
       "levels[0].helicopter[1].moveTime: expected a number of seconds at or above 0"},
      // Positions beyond the world would overflow the navigation grid.
      {soldiers + R"("blocks": [{"kind": "cover", "position": [0, 0, 7e75], "size": [1, 1, 1]}])",
       "levels[0].blocks[0].position: " + inWorld},
      {soldiers + R"("blocks": [{"kind": "cover", "position": [0, 0, 1e10], "size": [1, 1, 1]}])",
       "levels[0].blocks[0].position: " + inWorld},
      {R"("enemies": [{"prefab": "_Enemies/Rifleman", "position": [1.2e29, 0, 0]}])",
       "levels[0].enemies[0].position: " + inWorld},
      {soldiers + R"("blocks": [{"position": [0, 0, 0], "size": [1, 1e9, 1]}])",
       "levels[0].blocks[0].size: expected an array of 3 numbers above 0 and at most 10000"},
      // Nothing to fight: the mission could never be won.
      {R"("enemies": [])", noSoldiers},
      {R"("zombies": [{"position": [0, 0, 0]}])", noSoldiers},
      // Counts far above what the game ships.
      {R"("enemies": [)" + Repeat(rifleman, 101) + "]", "levels[0].enemies: expected an array of at most 100 entries"},
      {soldiers + R"("blocks": [)" + Repeat(R"({"position": [0, 0, 0], "size": [1, 1, 1]})", 1001) + "]",
       "levels[0].blocks: expected an array of at most 1000 entries"},
      {R"("enemies": [{"prefab": "_Enemies/Rifleman", "position": [0, 0, 0], "waypoints": [)" +
           Repeat(R"({"position": [1, 0, 1]})", 51) + "]}]",
       "levels[0].enemies[0].waypoints: expected an array of at most 50 entries"},
  };
  for (const auto& [level, message] : cases) {
    engine::LogCapture log;
    EXPECT_FALSE(content::LevelFile::Parse(file(level), "x.json")) << level;
    // Exactly one entry shows that reading ends at the first error; the assertion also guards the
    // index below.
    ASSERT_EQ(log.Entries().size(), 1u) << level;
    // Every message leads with the file, line and column.
    const std::string& logged = log.Entries()[0].message;
    // The prefix "x.json:" is 7 characters long, so the search begins at the line number and stops
    // at the colon after the column. In "x.json:1:48: levels[0]" that colon is at index 11, and
    // the message starts two further on, at 13.
    const std::size_t field = logged.find(": ", 7);
    EXPECT_TRUE(logged.starts_with("x.json:1:")) << logged;
    EXPECT_EQ(logged.substr(field + 2), message) << level;
  }
}

TEST(LevelContent, AFileTooLargeIsRefusedBeforeItIsParsed) {
  engine::LogCapture log;
  // Blanks alone are not valid JSON either, so getting the size message shows that the length is
  // checked first. The text is 2097152 bytes, twice the limit.
  EXPECT_FALSE(content::LevelFile::Parse(std::string(2u << 20, ' '), "x.json"));
  EXPECT_EQ(log.Count("x.json: (file): expected at most 1048576 bytes"), 1);
}

TEST_F(LevelScene, CityLevelOnePlacesItsSoldiersAndItsCarStandsOnItsWheels) {
  engine::LogCapture log;
  Play(0, 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  // Gives the physics time to settle the car before its pose is measured.
  Seconds(3);
  const auto soldiers = engine->FindObjectsOfType<Warden::EnemyBehaviour>();
  EXPECT_EQ(soldiers.size(), 2u);
  for (const auto* s : soldiers) EXPECT_EQ(s->transform()->Parent(), engine->Find("Level0")->transform());
  const auto vehicles = engine->FindObjectsOfType<Warden::Vehicle>();
  ASSERT_EQ(vehicles.size(), 1u);
  const engine::Transform* car = vehicles[0]->transform();
  // An upward component above 0.95 allows a tilt of about 18 degrees, so a car on its side or roof
  // fails.
  EXPECT_GT(car->Up().y, 0.95f);
  EXPECT_NEAR(car->Position().y, 0, 0.5f);
  EXPECT_TRUE(engine->Find("AdsController"));
}

TEST_F(LevelScene, LaterLevelsBringWavesZombiesAndTheHelicopter) {
  Play(1, 4);
  Seconds(1);
  EXPECT_EQ(engine->FindObjectsOfType<Warden::EnemyGenerator>().size(), 1u);
  EXPECT_EQ(engine->FindObjectsOfType<Warden::Helicopter>().size(), 1u);
  EXPECT_GT(engine->FindObjectsOfType<Warden::Vehicle>()[0]->transform()->Up().y, 0.95f);
  // The old engine is destroyed first; assigning the new one directly would build it while the old
  // one was still alive.
  engine.reset();
  engine = std::make_unique<engine::Engine>();
  // A new engine knows no scenes until they are registered, and the mission load below needs them.
  content::SceneCatalog::RegisterAll(engine->Scenes());
  Play(2, 2);
  EXPECT_FALSE(engine->FindObjectsOfType<Warden::ZombieBehaviour>().empty());
}

TEST_F(LevelScene, StepsSoundByTheGroundOfEachMap) {
  for (int theme = 0; theme < 4; ++theme) {
    Play(theme, 0);
    Seconds(0.5f);
    // Looked up again on every pass, since each one loads another scene.
    auto* steps = Warden::PlayerBehaviour::instance->GetComponent<Warden::FootstepSounds>();
    ASSERT_TRUE(steps && steps->footsetpData) << Maps[theme];
    steps->PlayFootstepSound();
    // The surfaces are in theme order too, which the name check confirms.
    const auto& surface = steps->footsetpData->textureTypes[theme];
    EXPECT_EQ(surface.name, Maps[theme]);
    // Any clip of the surface will do, so the test does not depend on which step sound was picked.
    EXPECT_TRUE(std::count(surface.footstepSounds.begin(), surface.footstepSounds.end(), steps->audioSource->Clip()))
        << Maps[theme];
  }
}
