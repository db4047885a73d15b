/*
 * Puts opponent markers at known places around the player and compares where their icons land on
 * the radar picture with values worked out by hand. The scene's Start lets the canvas elements
 * subscribe, announces the loaded scene and runs one frame; after that, stepping frames is what
 * makes icons appear and move. Kill events must take away just the icon of the opponent they name,
 * and mission events hide and show the whole radar. The map camera is tested on an engine of its
 * own, with no canvas.
 */
#include <cmath>

#include "engine/core/LogCapture.h"
#include "game/hud/EnemyRadarableObject.h"
#include "game/hud/MinimapCamera.h"
#include "game/hud/Radar.h"
#include "game/hud/RadarableObject.h"
#include "game/hud/ZombieRadarableObject.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/ZombieBehaviour.h"
#include "tests/game/hud/HudFixture.h"

namespace hudtest {
namespace {

using Corvid::Events;

// A radar picture 200 high (H = 100) with icons 20 high (h = 10), radius 50.
struct RadarScene : HudFixture {
  Warden::Radar* radar = Make();

  // Runs as a member initializer, after the base fixture has built the canvas that Ui needs as
  // parent. The object is inactive while radarImg is filled in and is left so; the events that
  // Start sends bring it up.
  Warden::Radar* Make() {
    GameObject* g = Ui("Radar");
    g->SetActive(false);
    auto* r = g->AddComponent<Warden::Radar>();
    r->radarImg = Picture("Picture", {0, 0}, {200, 200}, r->gameObject());
    return r;
  }
  // The lambda keeps a pointer to this scene, so a marker may call it only while the scene lives.
  Warden::UiTemplate Icon() {
    return [this](Transform& parent) { return Ui("Icon", {0, 0}, {20, 20}, parent.gameObject()); };
  }
  // The marker goes onto an active object, so its template can be set only after it is added.
  // Tests step frames before they look for the icon.
  template <class Marker = Warden::RadarableObject>
  Marker* Opponent(Vector3 at) {
    GameObject* g = engine->CreateGameObject("Opponent");
    g->transform()->SetPosition(at);
    auto* m = g->AddComponent<Marker>();
    m->iconTemplate = Icon();
    return m;
  }
  // Needs an icon that has already been made: CreatedRectTransform is null before that.
  Vector2 IconAt(const Warden::RadarableObject* m) const { return m->CreatedRectTransform()->AnchoredPosition(); }
  void Start() {
    Ready();
    Events::SceneLoaded.Call();
    Frames(1);
  }
};

// H - h is 90, so 25 of 50 gives 45 and anything from 50 on gives 90. With yaw 90 the bearing is 0
// - 90 = -90 degrees, and 45 times its sine and cosine is (-45, 0). The point (0, -30, 40) is 50
// away in space though only 40 on the ground. At 10 straight above, the length is 90 x 10 / 50 =
// 18 and the flat bearing counts as 0.
TEST_F(RadarScene, PlacesIconsByDistanceAndBearingFromTheHeading) {
  const struct {
    Vector3 at;
    float yaw;
    Vector2 expected;
    const char* what;
  } cases[] = {
      {{0, 0, 25}, 0, {0, 45}, "25 ahead: (H - h) x 25 / 50 up"},
      {{200, 0, 0}, 0, {90, 0}, "beyond the radius, on the rim to the right"},
      {{0, 0, 25}, 90, {-45, 0}, "the player turned right: ahead moves to the left edge"},
      {{0, -30, 40}, 0, {0, 90}, "distance is 3D: 50 away sits on the rim"},
      {{0, 10, 0},
       30,
       {18 * std::sin(-30 * Mathf::Deg2Rad), 18 * std::cos(-30 * Mathf::Deg2Rad)},
       "straight above: angle -yaw at the 3D distance"},
  };
  Start();
  for (const auto& c : cases) {
    player->transform()->SetEulerAngles({0, c.yaw, 0});
    Warden::RadarableObject* m = Opponent(c.at);
    // Gives the marker time to make its icon and the radar time to place it.
    Frames(2);
    ASSERT_NE(m->CreatedRectTransform(), nullptr) << c.what;
    EXPECT_NEAR(IconAt(m).x, c.expected.x, 1e-3f) << c.what;
    EXPECT_NEAR(IconAt(m).y, c.expected.y, 1e-3f) << c.what;
    EXPECT_EQ(m->CreatedRectTransform()->Parent(), radar->radarImg->transform());
    // Takes this marker off the radar so that the next case starts without it.
    m->DestroyRadarableObject();
  }
}

TEST_F(RadarScene, IconsFollowThePlayerAndStayWhereTheyWereWhenTheirOpponentVanishes) {
  Warden::RadarableObject* m = Opponent({0, 0, 25});
  Start();
  player->transform()->SetPosition({0, 0, 25});
  player->transform()->SetEulerAngles({0, 0, 0});
  // The opponent is now 10 to the left of the player, who looks along z: 90 x 10 / 50 = 18,
  // towards negative x.
  m->transform()->SetPosition({-10, 0, 25});
  Frames(1);
  EXPECT_NEAR(IconAt(m).x, -18, 1e-3f);
  // Fetched before the opponent is destroyed, since the marker cannot be asked for it afterwards.
  GameObject* icon = m->RadarableImgObject();
  engine->Destroy(m->gameObject());
  Frames(2);
  ASSERT_EQ(radar->RadarableObjects().size(), 1u) << "no kill: the entry stays";
  EXPECT_NEAR(icon->rectTransform()->AnchoredPosition().x, -18, 1e-3f) << "skipped, left where it was";
}

TEST_F(RadarScene, WithoutARadarEachMarkerLogsOnceAndMakesNoIcon) {
  engine->DestroyImmediate(radar->gameObject());
  LogCapture log;
  Warden::RadarableObject* a = Opponent({0, 0, 5});
  Warden::RadarableObject* b = Opponent({0, 0, 9});
  // Over three frames, two markers logging every frame would give six messages; two in all means
  // one for each marker.
  Frames(3);
  EXPECT_EQ(log.Count("No radar on the scene."), 2);
  EXPECT_EQ(a->CreatedRectTransform(), nullptr);
  EXPECT_EQ(b->RadarableImgObject(), nullptr);
}

// Soldiers and zombies are stand-ins that never run: the marker takes its opponent by hand.
template <class Marker, class Opponent>
void KilledOpponentLosesOnlyItsOwnIcon(RadarScene& s, Corvid::Event<Opponent*>& killedEvent) {
  s.Start();
  // The objects stay inactive, so the engine does not wake the markers and their set-up calls are
  // made here, once the opponent component and the icon template are in place.
  auto make = [&s](Vector3 at) {
    GameObject* g = s.engine->CreateGameObject("Opponent");
    g->SetActive(false);
    g->transform()->SetPosition(at);
    Opponent* o = g->AddComponent<Opponent>();
    auto* m = g->AddComponent<Marker>();
    m->iconTemplate = s.Icon();
    m->Awake();
    m->InitializeRadarableObject();
    return std::pair{o, m};
  };
  auto [mine, marker] = make({0, 0, 10});
  auto [other, otherMarker] = make({0, 0, 20});
  // Both markers hear the same event and must compare its argument with their own opponent.
  killedEvent.Call(other);
  EXPECT_EQ(otherMarker->RadarableImgObject(), nullptr);
  EXPECT_NE(marker->RadarableImgObject(), nullptr);
  ASSERT_EQ(s.radar->RadarableObjects().size(), 1u);
  EXPECT_EQ(s.radar->RadarableObjects()[0].Get(), marker);
  killedEvent.Call(mine);
  EXPECT_TRUE(s.radar->RadarableObjects().empty());
  marker->OnDestroy();  // never activated, so the engine would not run it
  otherMarker->OnDestroy();
  // Lets the destruction of the icons finish before the children are counted.
  s.Frames(1);
  EXPECT_EQ(s.radar->radarImg->transform()->ChildCount(), 0) << "both icons gone";
}

TEST_F(RadarScene, KilledSoldierLosesOnlyItsOwnIcon) {
  KilledOpponentLosesOnlyItsOwnIcon<Warden::EnemyRadarableObject, Warden::EnemyBehaviour>(*this, Events::EnemyKilled);
}

TEST_F(RadarScene, KilledZombieLosesOnlyItsOwnIcon) {
  KilledOpponentLosesOnlyItsOwnIcon<Warden::ZombieRadarableObject, Warden::ZombieBehaviour>(*this,
                                                                                            Events::ZobmieKilled);
}

TEST_F(RadarScene, ShowsAndHidesWithTheMission) {
  Start();
  EXPECT_TRUE(radar->gameObject()->ActiveSelf());
  // PlayerRevived brings the radar back after each event, so every one of them is tried on a
  // visible radar.
  for (auto* hide : {&Events::GamePaused, &Events::PlayerDied, &Events::GameVictory, &Events::GameDefeat,
                     &Events::GameCompleted, &Events::GameFinished}) {
    hide->Call();
    Frames(1);
    EXPECT_FALSE(radar->gameObject()->ActiveSelf()) << hide->Name();
    Events::PlayerRevived.Call();
    EXPECT_TRUE(radar->gameObject()->ActiveSelf());
  }
}

// The player here is a bare object known only by its tag. The camera takes x and z from it but
// keeps its own height of 60.
TEST(MinimapCamera, HangsAboveThePlayerTurnedWithItsHeading) {
  NoSubscribersLeft check;
  Engine engine;
  GameObject* player = engine.CreateGameObject("Player");
  player->SetTag("Player");
  player->transform()->SetPosition({4, 1, -7});
  player->transform()->SetEulerAngles({0, 135, 0});
  GameObject* eye = engine.CreateGameObject("Minimap");
  eye->transform()->SetPosition({0, 60, 0});
  eye->AddComponent<Warden::MinimapCamera>();
  engine.Frame(0.01f);
  const Vector3 at = eye->transform()->Position();
  EXPECT_NEAR(at.x, 4, 1e-4f);
  EXPECT_NEAR(at.y, 60, 1e-4f);
  EXPECT_NEAR(at.z, -7, 1e-4f);
  const Vector3 down = eye->transform()->Forward();
  EXPECT_NEAR(down.y, -1, 1e-4f);
  const Vector3 up = eye->transform()->Up();  // the top of the picture is the player's forward
  const Vector3 forward = player->transform()->Forward();
  // Both vectors have length 1, so a product of 1 means that they point the same way.
  EXPECT_NEAR(glm::dot(up, forward), 1, 1e-4f);
}

}  // namespace
}  // namespace hudtest
