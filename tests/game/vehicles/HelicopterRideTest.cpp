// Desert level 5 as the game loads it: the player starts on the helicopter's platform, rides its
// route standing on the deck, turns and shoots from it, and the ride stops with the game's pause;
// and how a level file says what rides.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "VehicleScene.h"
#include "content/Registration.h"
#include "content/prefabs/vehicles/HelicopterRoute.h"
#include "content/scenes/LevelFile.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/mission/GameManager.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"
#include "game/player/TPSCamera.h"
#include "game/vehicles/Helicopter.h"

using namespace engine;
using Corvid::Events;
using Warden::PlayerBehaviour;

namespace {

// Loads the level through the real scene catalog and steps it at 60 frames a second, so the tests
// judge the level as built. The constructor chooses it through an in-memory preference store,
// loads the scene, runs a frame and then looks up player, helicopter and platform. A failed lookup
// leaves a null pointer, so each fixture test first asserts player and platform. The tests then
// feed input or raise events, step time and measure the player in the platform's own space. The
// last test needs no engine and only parses level text.
struct HelicopterRide : ::testing::Test {
  static constexpr float Dt = 1.0f / 60;
  Warden::test::NoSubscribersLeft check;  // declared first: checked after the engine is gone
  // SetCurrent hands back the store it replaced. Members initialise in order, so the in-memory
  // store is already current when the engine is constructed, and the old one is kept for the
  // destructor.
  std::unique_ptr<PreferenceStore> previous = PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
  // Exists before the constructor body runs, so the error count in the first test also covers
  // loading the scene.
  LogCapture log;
  PlayerBehaviour* player = nullptr;
  Warden::Helicopter* helicopter = nullptr;
  Transform* platform = nullptr;

  HelicopterRide() {
    Warden::test::ResetInput();
    content::SceneCatalog::RegisterAll(engine->Scenes());
    PreferenceStore::Current().SetInt("CurTheme", 1);
    PreferenceStore::Current().SetInt("CurLevel", 4);
    engine->Scenes().LoadScene(2);
    // The player pointer is still null in this frame, so Frames skips the health refill.
    Frames(1);
    player = PlayerBehaviour::GetInstance();
    const auto helicopters = engine->FindObjectsOfType<Warden::Helicopter>();
    // Anything but exactly one helicopter leaves this null, and the platform with it, so the tests
    // stop at their first assertion.
    helicopter = helicopters.size() == 1 ? helicopters[0] : nullptr;
    platform = helicopter ? helicopter->transform()->Find(content::HelicopterRoute::PlatformName) : nullptr;
  }
  ~HelicopterRide() override {
    // The engine goes first, while the in-memory store is still current; only then does the
    // previous store come back.
    engine.reset();
    PreferenceStore::SetCurrent(std::move(previous));
    Warden::test::ResetInput();
  }
  InputFeed& Feed() { return engine->GetService<Input>().Feed(); }
  // Health is refilled before every step, so damage cannot add up over a long ride.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      if (player) player->hp = PlayerBehaviour::MaxHP;  // the ride is the subject, not the soldiers' aim
      engine->Frame(Dt);
    }
  }
  // Adding 0.5 rounds to the nearest frame: 0.5 s over 1/60 may come out just under 30, and a
  // plain cast would drop a frame.
  void Seconds(float s) { Frames(static_cast<int>(s / Dt + 0.5f)); }
  /// The player's feet in the platform's own space.
  Vector3 OnDeck() const { return platform->InverseTransformPoint(player->transform()->Position()); }
  // Measured relative to the platform, so the same limits hold while it moves, turns and climbs.
  void ExpectStandingOnTheDeck(const char* when) {
    SCOPED_TRACE(when);
    const Vector3 feet = OnDeck();
    EXPECT_NEAR(feet.y, content::HelicopterRoute::DeckTop, 0.05f);
    EXPECT_LT(std::abs(feet.x), 1.9f);
    EXPECT_LT(std::abs(feet.z), 1.9f);
    EXPECT_TRUE(player->IsGrounded);
  }
};

TEST_F(HelicopterRide, ThePlayerRidesTheRouteStandingOnTheDeckWithTheCameraBehind) {
  ASSERT_TRUE(player && platform);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(player->transform()->Parent(), platform);
  const auto* camera = engine->FindObjectOfType<Warden::TPSCamera>();
  ASSERT_NE(camera, nullptr);
  // The first leg flies from x −30 to x 30 at height 14 in 7 s; the deck hangs 4 below.
  for (int half = 1; half <= 12; ++half) {
    // Twelve half seconds end at 6 s, inside the 7 s leg, so the straight-line formula below holds
    // at each check.
    Seconds(0.5f);
    const float t = half * 0.5f;
    const Vector3 at = player->transform()->Position();
    // At 3.5 s this expects -30 + 60 * 3.5 / 7 = 0. The tolerance also absorbs the frame the
    // constructor already ran.
    EXPECT_NEAR(at.x, -30 + 60 * t / 7, 2) << "at " << t << " s";
    EXPECT_NEAR(at.z, 30, 2) << "at " << t << " s";
    EXPECT_NEAR(at.y, 10 + content::HelicopterRoute::DeckTop, 0.1f) << "at " << t << " s";
    ExpectStandingOnTheDeck("riding");
    EXPECT_LT(glm::length(camera->transform()->Position() - at), 0.5f) << "the camera follows, at " << t << " s";
  }
  // Walking into the rail through the turn at the corner, then the climb of the second leg.
  Feed().KeyDown(KeyCode::W);
  // Starts at about 6 s, so the key is held through the end of the leg at 7 s and for some two
  // seconds after it.
  Seconds(3);
  Feed().KeyUp(KeyCode::W);
  ExpectStandingOnTheDeck("after walking into the rail through the turn");
  for (int second = 0; second < 5; ++second) {
    Seconds(1);
    ExpectStandingOnTheDeck("climbing");
  }
  EXPECT_GT(player->transform()->Position().y, 11) << "rose with the deck";
}

TEST_F(HelicopterRide, ThePlayerTurnsAndShootsThroughHisOwnDeck) {
  ASSERT_TRUE(player && platform);
  Seconds(1);
  const float yaw = player->transform()->EulerAngles().y;
  for (int i = 0; i < 20; ++i) {
    Feed().MouseMove({15, 0});
    Frames(1);
  }
  // DeltaAngle takes the short way round, so a turn from 350 to 15 counts as 25 and not 335; the
  // sign is dropped because either direction will do.
  EXPECT_GT(std::abs(Mathf::DeltaAngle(yaw, player->transform()->EulerAngles().y)), 10) << "turned";
  // Looking steeply down, the aim passes the deck and finds the ground below.
  for (int i = 0; i < 30; ++i) {
    Feed().MouseMove({0, -15});
    Frames(1);
  }
  // The deck rides about 10 above the ground, so an aim point below 1 can only lie beyond it.
  EXPECT_LT(player->FirePoint.y, 1) << "the aim reaches the ground";
  Warden::PlayerWeapon* weapon = player->CurrentWeaponBehaviour();
  ASSERT_NE(weapon, nullptr);
  const int loaded = weapon->BulletsInMag;
  Feed().MouseButton(0, true);
  Seconds(0.5f);
  Feed().MouseButton(0, false);
  Frames(1);
  EXPECT_LT(weapon->BulletsInMag, loaded) << "fired";
  ExpectStandingOnTheDeck("after turning and shooting");
}

TEST_F(HelicopterRide, ThePauseHoldsTheRideAndSilencesTheMotorUntilResumed) {
  ASSERT_TRUE(player && platform);
  Seconds(1);
  ASSERT_TRUE(helicopter->motorSound && helicopter->motorSound->IsPlaying());
  Events::GamePauseRequested.Call();
  // Taken right after the request with no frame between, so any drift during the paused second
  // shows up.
  const Vector3 held = player->transform()->Position();
  Seconds(1);
  EXPECT_FALSE(helicopter->motorSound->IsPlaying());
  EXPECT_LT(glm::length(player->transform()->Position() - held), 0.01f);
  Events::GameResumeRequested.Call();
  Seconds(1);
  EXPECT_TRUE(helicopter->motorSound->IsPlaying());
  // The leg covers 60 units in 7 s, about 8.6 a second, so 5 leaves some slack.
  EXPECT_GT(player->transform()->Position().x - held.x, 5);
  ExpectStandingOnTheDeck("after the pause");
}

}  // namespace

// Only the first of the five levels varies, so every expected message names levels[0]. A bad text
// must give no layout and exactly one error.
TEST(HelicopterRideFile, ARideIsReadOrNamesItsFieldWhenWrong) {
  // A fragment without outer braces, to be spliced into a level object after its other fields.
  const std::string route =
      R"("helicopter": [{"position": [0, 10, 0]}, {"position": [9, 10, 0], "moveTime": 2}], "enemies": [{"prefab": "_Enemies/Rifleman", "position": [0, 0, 0]}])";
  const auto file = [](const std::string& level) {
    const std::string other =
        R"({"start": {"position": [0, 0, 0]}, "waves": [{"prefab": "_Enemies/Rifleman", "points": [[1, 0, 1]]}]})";
    return R"({"map": "x", "levels": [)" + level + ", " + other + ", " + other + ", " + other + ", " + other + "]}";
  };
  const std::string good = R"({"start": {"position": [0, 0.1, 0], "rides": "Platform"}, "pickups": [{"prefab": )"
                           R"("_Pickups/MedKit", "position": [1, 0.1, 1], "rides": "Platform"}], )" + route + "}";
  const auto layout = content::LevelFile::Parse(file(good), "x.json");
  ASSERT_TRUE(layout);
  EXPECT_TRUE(layout->levels[0].startRides);
  EXPECT_TRUE(layout->levels[0].pickups[0].rides);
  EXPECT_FALSE(layout->levels[1].startRides);

  const std::string platform = "expected \"Platform\" (the helicopter's platform)";
  // A wrong name and a wrong type share one message; the right name without a route gets another,
  // for the start and for a pickup alike.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"start": {"position": [0, 0, 0], "rides": "Roof"}, )" + route + "}", "levels[0].start.rides: " + platform},
      {R"({"start": {"position": [0, 0, 0], "rides": 1}, )" + route + "}", "levels[0].start.rides: " + platform},
      {R"({"start": {"position": [0, 0, 0], "rides": "Platform"}})",
       "levels[0].start.rides: expected a level with a helicopter (its \"helicopter\" route is missing)"},
      {R"({"start": {"position": [0, 0, 0]}, "waves": [{"prefab": "_Enemies/Rifleman", "points": [[1, 0, 1]]}], "pickups": [{"prefab": "_Pickups/AmmoPack", "position": [0, 0, 0], )"
       R"("rides": "Platform"}]})",
       "levels[0].pickups[0].rides: expected a level with a helicopter (its \"helicopter\" route is missing)"},
  };
  for (const auto& [level, message] : cases) {
    // Made anew for each case, so the error count starts from zero.
    LogCapture log;
    EXPECT_FALSE(content::LevelFile::Parse(file(level), "x.json")) << level;
    // The leading colon and space pin the field path to the start of the message proper, after
    // whatever prefix comes before it.
    EXPECT_TRUE(log.Contains(": " + message)) << level;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << level;
  }
}
