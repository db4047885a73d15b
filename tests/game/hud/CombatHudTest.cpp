/*
 * Drives the combat HUD widgets through global events and player state, then reads what they show.
 * Each test builds its widgets, calls Ready, raises SceneLoaded to show the HUD and steps frames
 * where something takes time. Covered are the health bar, the ammunition counter, hit markers, the
 * headshot and kill notices and the crosshair. The order matters: widgets stay hidden until
 * SceneLoaded, and one test checks that notices ignore their events before it.
 */
#include <cmath>

#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/hud/EnemyHeadshot.h"
#include "game/hud/EnemyKilledVFX.h"
#include "game/hud/PlayerBulletsCount.h"
#include "game/hud/PlayerCrosshair.h"
#include "game/hud/PlayerHP.h"
#include "game/hud/PlayerHitMarker.h"
#include "game/opponents/ZombieBehaviour.h"
#include "tests/game/hud/HudFixture.h"

namespace hudtest {
namespace {

using Corvid::Events;
using Warden::PlayerBehaviour;

struct CombatHud : HudFixture {};

TEST_F(CombatHud, HealthBarIsRedUpTo30AndFilledByTheShareOfHealth) {
  auto* hp = Ui("HP")->AddComponent<Warden::PlayerHP>();
  hp->healthBar = Picture("Bar", {0, 0}, {300, 20}, hp->gameObject());
  Ready();
  Events::SceneLoaded.Call();
  // The limit belongs to red: 30 is still red and 30.01 is green. The fill is health divided by
  // 100, so 30 fills 0.3 of the bar.
  const struct {
    float hp;
    Color color;
  } cases[] = {{30, {1, 0, 0, 1}}, {30.01f, {0, 1, 0, 1}}, {0, {1, 0, 0, 1}}, {100, {0, 1, 0, 1}}};
  for (const auto& c : cases) {
    player->hp = c.hp;
    Events::PlayerChangedHP.Call();
    EXPECT_EQ(hp->healthBar->GetColor(), c.color) << c.hp;
    EXPECT_FLOAT_EQ(hp->healthBar->FillAmount(), c.hp / 100) << c.hp;
  }
  // Health changes here without PlayerChangedHP, so the bar keeps the 1 from the last case, 100.
  player->hp = 50;
  Events::PlayerDied.Call();
  Frames(2);
  EXPECT_FALSE(hp->gameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(hp->healthBar->FillAmount(), 1) << "the bar changes only on PlayerChangedHP";
}

TEST_F(CombatHud, CounterShowsReserveThenMagazineWhileAWeaponIsInTheHands) {
  auto* count = Ui("Count")->AddComponent<Warden::PlayerBulletsCount>();
  count->bulletsCountText = Ui("Text", {0, 0}, {100, 40}, count->gameObject())->AddComponent<Text>();
  Ready();
  Events::SceneLoaded.Call();
  EXPECT_FALSE(count->gameObject()->ActiveSelf()) << "shown only when a weapon is shown";

  // Five rounds in the magazine and none in reserve read "0/5". Each shot event makes the text
  // follow the magazine, hence "0/4" below.
  player->weaponSettings.CurrentWeapon = Weapon("TT33", 5, 0, 0);
  Events::PlayerShowWeapon.Call();
  EXPECT_TRUE(count->gameObject()->ActiveSelf());
  EXPECT_EQ(count->bulletsCountText->GetText(), "0/5");
  player->CurrentWeaponBehaviour()->BulletsInMag = 4;
  Events::PlayerFire.Call();
  EXPECT_EQ(count->bulletsCountText->GetText(), "0/4");

  player->IsDrivingVehicle = true;
  // The player still holds a weapon, so this shows that driving outweighs it when the counter
  // decides whether to show.
  Events::GameResumed.Call();  // TryShow: driving hides
  Frames(2);
  EXPECT_FALSE(count->gameObject()->ActiveSelf());
  player->IsDrivingVehicle = false;
  Events::PlayerGetOutVehicle.Call();
  EXPECT_TRUE(count->gameObject()->ActiveSelf());
  Events::PlayerDropWeapon.Call(player->CurrentWeaponBehaviour());
  Frames(2);
  EXPECT_FALSE(count->gameObject()->ActiveSelf());
}

TEST_F(CombatHud, HitMarkersTurnTowardsTheSourceAndLastOneSecond) {
  auto* markers = Ui("Markers")->AddComponent<Warden::PlayerHitMarker>();
  markers->markerTemplate = [this](Transform& parent) { return Ui("Marker", {0, 0}, {10, 10}, parent.gameObject()); };
  Ready();
  Events::SceneLoaded.Call();
  player->transform()->SetPosition({10, 0, 10});
  player->transform()->SetEulerAngles({0, 90, 0});  // facing +x
  // The player stands at (10, 0, 10) and looks along +x. A source ahead gives 0 and one behind
  // gives 180. One at z 0 is to the right and turns the marker by -90; one at z 20 is to the left
  // and turns it by 90. That last source is also 5 higher, which must not matter.
  const struct {
    Vector3 source;
    float degrees;  // the marker's turn, wrapped into −180..180
  } cases[] = {{{20, 0, 10}, 0}, {{0, 0, 10}, 180}, {{10, 0, 0}, -90}, {{10, 5, 20}, 90}};
  for (const auto& c : cases) {
    GameObject* marker = markers->CreateHitMarkerObject(c.source);
    ASSERT_NE(marker, nullptr);
    const float turn = marker->transform()->LocalEulerAngles().z;
    // Compares angles modulo a full turn: a marker that reads 270 matches the expected -90, as the
    // difference of 360 leaves a remainder of 0.
    EXPECT_NEAR(std::remainder(turn - c.degrees, 360.0f), 0, 0.01f) << turn << " for " << c.degrees;
  }
  EXPECT_EQ(markers->transform()->ChildCount(), 4) << "several markers at once";
  // The two steps bracket the end of life: all four are there after 95 frames and gone after 105,
  // with some room for rounding of frame times.
  Frames(95);
  EXPECT_EQ(markers->transform()->ChildCount(), 4);
  Frames(10);
  EXPECT_EQ(markers->transform()->ChildCount(), 0) << "each lives 1 s";
}

TEST_F(CombatHud, ZombieStrikeMarksTheZombiesPlace) {
  auto* markers = Ui("Markers")->AddComponent<Warden::PlayerHitMarker>();
  markers->markerTemplate = [this](Transform& parent) { return Ui("Marker", {0, 0}, {10, 10}, parent.gameObject()); };
  Ready();
  Events::SceneLoaded.Call();
  GameObject* zombie = engine->CreateGameObject("Zombie");
  zombie->SetActive(false);
  zombie->transform()->SetPosition({-3, 0, 0});  // to the player's left
  Events::PlayerZombieHit.Call(zombie->AddComponent<Warden::ZombieBehaviour>());
  ASSERT_EQ(markers->transform()->ChildCount(), 1);
  EXPECT_NEAR(markers->transform()->GetChild(0)->LocalEulerAngles().z, 90, 0.01f);
}

// Both notices are made by member initializers, so they exist before a test body runs and calls
// Ready. Each gets a child object as its info, and Showing looks at that child, not at the notice
// itself.
struct Notices : HudFixture {
  Warden::EnemyHeadshot* headshot = Notice<Warden::EnemyHeadshot>("Headshot");
  Warden::EnemyKilledVFX* killed = Notice<Warden::EnemyKilledVFX>("Killed");

  template <class T>
  T* Notice(const char* name) {
    auto* n = Ui(name)->AddComponent<T>();
    n->info = Ui("Info", {0, 0}, {10, 10}, n->gameObject());
    return n;
  }
  // Rounds to the nearest frame: plain truncation would lose a frame when the division lands just
  // below a whole number.
  void Seconds(float s) { Frames(static_cast<int>(std::lround(s / Dt))); }
  bool Showing(const Warden::HudNotice* n) const { return n->info->ActiveSelf(); }
};

TEST_F(Notices, ASecondHeadshotDoesNotExtendTheFirstsNotice) {
  Ready();
  Events::SceneLoaded.Call();
  EXPECT_FALSE(Showing(headshot)) << "starting to show hides the notice";
  Events::EnemyHeadshot.Call();
  // The first headshot comes at 0 s and the second at 1 s. The notice is still there at 1.45 s and
  // gone at 1.55 s; had the second one restarted the time, it would last until 2.5 s.
  Seconds(1);
  Events::ZombieHeadshot.Call();
  Seconds(0.45f);
  EXPECT_TRUE(Showing(headshot));
  Seconds(0.1f);
  EXPECT_FALSE(Showing(headshot)) << "hidden 1.5 s after the first";
}

TEST_F(Notices, HideInRealTimeAndAHeadshotReplacesAKillNotice) {
  Ready();
  Events::SceneLoaded.Call();
  // Game time stands still from here on, so a notice that hides after 1.6 s must be counting real
  // time.
  engine->GetTime().SetTimeScale(0);
  Events::EnemyKilledVFX.Call();
  EXPECT_TRUE(Showing(killed));
  Events::EnemyHeadshot.Call();
  EXPECT_FALSE(Showing(killed));
  EXPECT_TRUE(Showing(headshot));
  Seconds(1.6f);
  EXPECT_FALSE(Showing(headshot)) << "real seconds count while paused";
  Events::GamePaused.Call();
  EXPECT_TRUE(headshot->gameObject()->ActiveSelf()) << "notices have no hiding events";
}

// Before the scene-loaded notification shows the HUD, a kill or headshot finds the notices
// hidden: they ignore it, with nothing logged, and once shown they announce as usual.
TEST_F(Notices, HiddenNoticesIgnoreTheirEventsUntilTheHudShows) {
  Ready();
  // Starts after Ready, so only messages caused by the events below are caught. Each one fails the
  // test with its own text.
  LogCapture log;
  Events::EnemyKilledVFX.Call();
  Events::EnemyHeadshot.Call();
  Events::ZombieHeadshot.Call();
  Frames(2);
  for (const LogEntry& entry : log.Entries()) ADD_FAILURE() << entry.message;
  Events::SceneLoaded.Call();
  EXPECT_FALSE(Showing(killed)) << "nothing was left showing";
  Events::EnemyKilledVFX.Call();
  EXPECT_TRUE(Showing(killed));
}

// Make runs as a member initializer and gives the crosshair its two pictures before Ready is
// called. Tests then change the player's state and ask Shown for the result.
struct Crosshair : HudFixture {
  Warden::PlayerCrosshair* crosshair = Make();
  Warden::PlayerWeapon* weapon = Weapon("AK", 30, 30, 0);

  Warden::PlayerCrosshair* Make() {
    auto* c = Ui("Crosshair")->AddComponent<Warden::PlayerCrosshair>();
    c->peacefulCrosshair = Picture("Peaceful", {0, 0}, {10, 10}, c->gameObject());
    c->enemyCrosshair = Picture("Enemy", {0, 0}, {10, 10}, c->gameObject());
    return c;
  }
  /// "peaceful", "enemy" or "none" after one frame.
  std::string Shown() {
    // The crosshair picks its picture as frames run, so a change of state is visible only after
    // one. If both pictures are on, the result is "both", which no test expects, so that state
    // fails too.
    Frames(1);
    const bool p = crosshair->peacefulCrosshair->gameObject()->ActiveSelf();
    const bool e = crosshair->enemyCrosshair->gameObject()->ActiveSelf();
    return p && !e ? "peaceful" : e && !p ? "enemy" : !p && !e ? "none" : "both";
  }
};

TEST_F(Crosshair, PicksByWhatThePlayerDoesAndWhatTheAimHits) {
  player->weaponSettings.CurrentWeapon = weapon;
  Ready();
  Events::SceneLoaded.Call();
  EXPECT_EQ(Shown(), "peaceful");
  player->IsRunning = true;
  EXPECT_EQ(Shown(), "peaceful") << "running keeps the crosshair by default";
  crosshair->showCrosshairWhileRunning = false;
  EXPECT_EQ(Shown(), "none");
  player->IsRunning = false;

  // Pointers to members let one loop set each flag by itself. The flag is cleared again before the
  // next case, so every "none" is due to that one flag.
  const struct {
    bool PlayerBehaviour::*flag;
    const char* name;
  } hides[] = {{&PlayerBehaviour::IsUnarmedMode, "unarmed"},
               {&PlayerBehaviour::IsThrowingGrenade, "throwing"},
               {&PlayerBehaviour::IsDrivingVehicle, "driving"}};
  for (const auto& h : hides) {
    player->*h.flag = true;
    EXPECT_EQ(Shown(), "none") << h.name;
    player->*h.flag = false;
  }
  player->IsAiming = true;
  // Aiming alone doesn't hide the crosshair; it takes aiming together with a first-person scope.
  weapon->ScopeSettings.IsFPS = false;
  EXPECT_EQ(Shown(), "peaceful") << "aiming over the shoulder";
  weapon->ScopeSettings.IsFPS = true;
  EXPECT_EQ(Shown(), "none") << "first-person scope";
  player->IsAiming = false;

  GameObject* zombie = engine->CreateGameObject("Zombie");
  zombie->SetActive(false);
  zombie->AddComponent<Warden::ZombieBehaviour>();
  GameObject* head = engine->CreateGameObject("Head");
  // The aim hits the head, which has no behaviour of its own. The crosshair has to find the
  // opponent on a parent, here even on an inactive one.
  head->transform()->SetParent(zombie->transform());
  player->FireHitObject = head->transform();
  EXPECT_EQ(Shown(), "enemy") << "a part of an opponent";
  player->FireHitObject = canvas->transform();
  EXPECT_EQ(Shown(), "peaceful");

  // Unarmed mode hid the crosshair of a living player above. Still seeing "peaceful" shows that
  // the state is no longer worked out once the player is dead.
  player->IsAlive = false;
  player->IsUnarmedMode = true;
  EXPECT_EQ(Shown(), "peaceful") << "a dead player's crosshair keeps its last state";
}

}  // namespace
}  // namespace hudtest
