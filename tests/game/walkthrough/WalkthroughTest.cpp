// The soldier walked through city level 1 in a window: what the keys and buttons do, as a
// player would see and hear it.
#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/KeyNames.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Text.h"
#include "game/hud/PlayerBulletsCount.h"
#include "game/hud/WeaponChooseDesktop.h"
#include "game/player/PlayerGrenade.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/VehicleDetection.h"
#include "tests/game/walkthrough/WalkScene.h"

using namespace Warden;
using namespace Warden::walk;

namespace {

struct Walkthrough : WalkScene {
  /// The HUD's "reserve/magazine" count.
  const engine::Text* AmmoText() const {
    auto counts = engine->FindObjectsOfType<PlayerBulletsCount>();
    return counts.empty() ? nullptr : counts.front()->bulletsCountText.Get();
  }
};

engine::AudioSource* FootstepSource(const PlayerBehaviour& player) {
  const engine::Transform* feet = player.transform()->Find("Footsteps");
  return feet ? feet->gameObject()->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

TEST_F(Walkthrough, WasdWalksTheSoldierWithFootsteps) {
  Play();
  Keep(Frame(), "start");
  const struct {
    KeyCode key;
    Vector3 direction;
  } keys[] = {{KeyCode::W, {0, 0, 1}}, {KeyCode::S, {0, 0, -1}}, {KeyCode::A, {-1, 0, 0}}, {KeyCode::D, {1, 0, 0}}};
  engine::AudioSource* steps = FootstepSource(*Player());
  ASSERT_NE(steps, nullptr);
  for (const auto& [key, direction] : keys) {
    const Vector3 from = Player()->transform()->Position();
    bool stepped = false;
    Feed().KeyDown(key);
    for (int i = 0; i < 45; ++i) {
      Frame();
      stepped = stepped || steps->IsPlaying();
    }
    Feed().KeyUp(key);
    Seconds(0.3f);
    const Vector3 moved = Player()->transform()->Position() - from;
    EXPECT_GT(glm::dot(moved, direction), 2.0f) << engine::KeyNames::NameOf(key);
    EXPECT_LT(std::abs(glm::dot(moved, Vector3(direction.z, 0, direction.x))), 0.3f) << "drifted sideways";
    EXPECT_TRUE(stepped) << "no footstep while walking";
  }
}

TEST_F(Walkthrough, LeftButtonFiresWithFlashSoundAndAHoleInTheWall) {
  Play();
  PlayerWeapon* pistol = Weapon();
  ASSERT_NE(pistol, nullptr);
  const int loaded = pistol->BulletsInMag;
  const PixelBuffer before = Frame();
  const Vector3 muzzle = OnScreen(pistol->MuzzlePosition->Position());
  const Vector2 centre(Width / 2, Height / 2);
  const float wallBefore = Darkest(before, centre, 3);

  Feed().MouseButton(0, true);
  PixelBuffer flash = Frame();
  Feed().MouseButton(0, false);
  // The flash lives a few frames; take the brightest of them.
  auto flashPixels = [&](const PixelBuffer& p) { return NewBrightPixels(p, before, muzzle, 24, 0.85f); };
  for (int i = 0; i < 3; ++i) {
    PixelBuffer next = Frame();
    if (flashPixels(next) > flashPixels(flash)) flash = next;
  }
  Keep(flash, "fire");
  EXPECT_EQ(pistol->BulletsInMag, loaded - 1);
  EXPECT_TRUE(pistol->FireSound->IsPlaying()) << "the shot is not heard";
  EXPECT_GE(flashPixels(flash), 6) << "no muzzle flash near the gun";

  Seconds(1);  // the bullet has struck and the dust settled
  engine::GameObject* hole = engine->Find("BulletHole");
  ASSERT_NE(hole, nullptr) << "no bullet decal";
  EXPECT_NEAR(hole->transform()->Position().z, 84.5f, 0.1f) << "the decal is not on the wall";
  const PixelBuffer after = Frame();
  Keep(after, "decal");
  const Vector3 at = OnScreen(hole->transform()->Position());
  EXPECT_LT(Darkest(after, at, 2), 0.15f) << "the decal is not drawn";
  EXPECT_GT(wallBefore, 0.2f) << "the wall was dark before";
  EXPECT_LT(glm::distance(Vector2(at), centre), 24.0f) << "the hole is far from the crosshair";
}

TEST_F(Walkthrough, RightButtonAimsOverTheShoulder) {
  Play();
  const float fieldOfView = Camera().FieldOfView;
  auto cameraDistance = [&] { return glm::distance(Camera().transform()->Position(), Player()->transform()->Position()); };
  const float distance = cameraDistance();
  Click(1);
  Seconds(1);
  Keep(Frame(), "aim");
  EXPECT_TRUE(Player()->IsAiming);
  EXPECT_NEAR(Camera().FieldOfView, Weapon()->ScopeSettings.FieldOfView, 1.0f);
  EXPECT_LT(Camera().FieldOfView, fieldOfView - 5);
  EXPECT_LT(cameraDistance(), distance - 0.5f) << "the camera did not move in";

  Click(1);
  Seconds(1);
  EXPECT_FALSE(Player()->IsAiming);
  EXPECT_NEAR(Camera().FieldOfView, fieldOfView, 1.0f);
  EXPECT_NEAR(cameraDistance(), distance, 0.1f);
}

// Chosen in the menu, the sniper rifle is the weapon in the hands when the mission starts; it
// looks down the street.
TEST_F(Walkthrough, TheSniperRifleAimsThroughItsScope) {
  Play("AWM", BeforeTheWall, 180);
  ASSERT_EQ(Weapon()->gameObject()->Tag(), "AWM");
  Click(1);
  Seconds(0.5f);
  const PixelBuffer scope = Frame();
  Keep(scope, "scope");
  EXPECT_TRUE(Player()->IsAiming);
  EXPECT_NEAR(Camera().FieldOfView, Weapon()->ScopeSettings.FieldOfView, 1.0f);
  // Dark ring: the corners and the edge midpoints beside the lens are near black.
  // (The HUD's health bar, minimap and ammunition box sit on top at the corners.)
  const Vector2 rim[] = {{20, 120}, {Width - 20, 160}, {20, Height - 20}, {Width - 40, Height - 60},
                         {60, Height / 2}, {Width - 60, Height / 2}};
  for (const Vector2& p : rim) EXPECT_LT(Luma(scope.Average(int(p.x) - 4, int(p.y) - 4, 8, 8)), 0.08f) << p.x << "," << p.y;
  const float lens = Luma(scope.Average(Width / 2 - 40, Height / 2 - 40, 80, 80));
  EXPECT_GT(lens, 0.2f) << "the lens is dark";

  Click(1);
  Seconds(0.5f);
  const PixelBuffer open = Frame();
  EXPECT_GT(Luma(open.Average(16, Height / 2 - 4, 8, 8)), 0.15f) << "the scope stayed on";
}

TEST_F(Walkthrough, RReloadsSpaceJumpsAndCCrouches) {
  Play();
  PlayerWeapon* pistol = Weapon();
  const engine::Text* ammo = AmmoText();
  ASSERT_NE(ammo, nullptr);
  for (int shot = 0; shot < 2; ++shot) {
    Click(0);
    Seconds(0.5f);
  }
  EXPECT_EQ(ammo->GetText(), "40/6");
  Tap(KeyCode::R);
  EXPECT_TRUE(Player()->IsReloading);
  EXPECT_TRUE(FramesUntil([&] { return !Player()->IsReloading; }, 180)) << "the reload never ended";
  EXPECT_EQ(pistol->BulletsInMag, 8);
  EXPECT_EQ(pistol->BulletsAmount, 38);
  Frame();
  EXPECT_EQ(ammo->GetText(), "38/8");

  const float ground = Player()->transform()->Position().y;
  Tap(KeyCode::Space);
  EXPECT_TRUE(Player()->sounds.AudioSource->IsPlaying()) << "the jump is not heard";
  float top = ground;
  for (int i = 0; i < 30; ++i) {
    Frame();
    top = std::max(top, Player()->transform()->Position().y);
    if (i == 12) Keep(Frame(), "jump");
  }
  EXPECT_GT(top, ground + 0.5f) << "no jump";
  EXPECT_TRUE(FramesUntil([&] { return Player()->IsGrounded; }, 120));
  EXPECT_NEAR(Player()->transform()->Position().y, ground, 0.05f);

  const float eye = Camera().transform()->Position().y;
  Tap(KeyCode::C);
  Seconds(1);
  Keep(Frame(), "crouch");
  EXPECT_TRUE(Player()->IsCrouching);
  EXPECT_LT(Camera().transform()->Position().y, eye - 0.2f) << "the view did not drop";
  Tap(KeyCode::C);
  Seconds(1);
  EXPECT_FALSE(Player()->IsCrouching);
  EXPECT_NEAR(Camera().transform()->Position().y, eye, 0.05f);
}

TEST_F(Walkthrough, DigitsSwitchWeaponsAndKDropsTheOneInTheHands) {
  Play("AK47");  // the rifle equipped in the shop is in slot 0, the free pistol in slot 1
  const auto& slots = Player()->weaponSettings.AllWeapons;
  const struct {
    KeyCode key;
    int slot;  // in the hands afterwards, −1 for none
  } presses[] = {
      {KeyCode::Alpha2, 1},   // the pistol of slot 1
      {KeyCode::Alpha2, -1},  // the same key puts it away
      {KeyCode::Alpha2, 1},   // and draws it again
      {KeyCode::Alpha0, 1},   // key 0 asks for no slot: nothing changes
      {KeyCode::Alpha9, 1},   // nor does a key for a gun never bought
      {KeyCode::Alpha1, 0},   // back to the rifle
      {KeyCode::Alpha2, 1},
  };
  for (const auto& [key, slot] : presses) {
    Tap(key);
    Seconds(1);
    EXPECT_EQ(Player()->CurrentWeaponIndex, slot) << engine::KeyNames::NameOf(key);
    EXPECT_EQ(Player()->IsUnarmedMode, slot < 0);
    if (slot >= 0) {
      EXPECT_TRUE(slots[slot]->gameObject()->ActiveInHierarchy());
    }
  }
  PlayerWeapon* pistol = slots[1].Get();
  EXPECT_EQ(AmmoText()->GetText(), fmt::format("{0}/{1}", pistol->BulletsAmount, pistol->BulletsInMag));

  Tap(KeyCode::K);
  EXPECT_TRUE(Player()->IsUnarmedMode);
  EXPECT_EQ(slots[1].Get(), nullptr) << "the slot still holds the dropped pistol";
  Seconds(0.5f);
  Keep(Frame(), "drop");
  const Vector3 lying = pistol->transform()->Position();
  EXPECT_GT(lying.z - Player()->transform()->Position().z, 2.0f) << "the pistol is not lying ahead";
  EXPECT_TRUE(pistol->gameObject()->ActiveInHierarchy());

  // Walking over it picks it up into the first empty slot and draws it.
  Feed().KeyDown(KeyCode::W);
  const bool picked = FramesUntil([&] { return slots[1].Get() == pistol; }, 120);
  Feed().KeyUp(KeyCode::W);
  EXPECT_TRUE(picked) << "walking over the pistol did not pick it up";
  Seconds(1);
  EXPECT_EQ(Player()->CurrentWeaponIndex, 1);
}

// Facing down the open street, so the grenade does not come back off the wall.
TEST_F(Walkthrough, GShowsTheGrenadePathAndThrowsOnRelease) {
  Play("TT33", BeforeTheWall, 180);
  auto* path = Player()->transform()->Find("GrenadePath")->gameObject()->GetComponent<engine::LineRenderer>();
  ASSERT_NE(path, nullptr);
  const int grenades = Player()->grenadeSettings.totalGrenade;
  const PixelBuffer before = Frame();

  Feed().KeyDown(KeyCode::G);
  Seconds(0.5f);
  const PixelBuffer aiming = Frame();
  Keep(aiming, "grenade-path");
  EXPECT_TRUE(Player()->IsThrowingGrenade);
  EXPECT_EQ(Player()->grenadeSettings.totalGrenade, grenades - 1);
  ASSERT_GT(path->PositionCount(), 3);
  // The drawn path: warm bright pixels along it that the street did not show before.
  int drawn = 0, probes = 0;
  for (int i = 1; i < path->PositionCount(); ++i) {
    const Vector3 p = OnScreen(path->GetPosition(i));
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x >= Width || p.y >= Height) continue;
    ++probes;
    auto warm = [&](const PixelBuffer& b) {
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const Color c = b.At(int(p.x) + dx, int(p.y) + dy);
          if (c.r > 0.7f && c.r - c.b > 0.3f) return true;
        }
      return false;
    };
    if (warm(aiming) && !warm(before)) ++drawn;
  }
  ASSERT_GT(probes, 3) << "the path is off screen";
  EXPECT_GT(drawn, probes / 2) << "the path is not drawn";

  Feed().KeyUp(KeyCode::G);
  EXPECT_TRUE(FramesUntil([&] { return !Player()->IsThrowingGrenade; }, 120)) << "the throw never ended";
  EXPECT_EQ(path->PositionCount(), 0) << "the path stayed up";
  auto thrown = engine->FindObjectsOfType<PlayerGrenade>();
  ASSERT_EQ(thrown.size(), 1u);
  Seconds(0.5f);
  EXPECT_GT(glm::distance(thrown.front()->transform()->Position(), Player()->transform()->Position()), 4.0f)
      << "the grenade did not fly";
  Seconds(5);  // the fuse burns down far from the thrower
  Keep(Frame(), "grenade-after");
  EXPECT_TRUE(Player()->IsAlive);
}

TEST_F(Walkthrough, TheDeadSoldierStandsAgainAfterTheRevive) {
  Play();
  const engine::Transform* head = Player()->transform()->Find("Hips/Spine/Chest/Neck/Head");
  // Where the helmet shows while standing; the camera keeps its offset to the soldier, so the
  // standing body is drawn there again after the revive moves him back to the start.
  const Vector3 helmet = OnScreen(head->Position() + Vector3(0, 0.2f, 0));
  const Color standing = Frame().At(int(helmet.x), int(helmet.y));

  Player()->DecreaseHP(Player()->GetMaxHP());
  Seconds(1.5f);
  const PixelBuffer dead = Frame();
  Keep(dead, "dead");
  EXPECT_FALSE(Player()->IsAlive);
  EXPECT_FALSE(Near(dead.At(int(helmet.x), int(helmet.y)), standing, 0.1f))
      << "the body is still standing";

  // Nothing in a mission offers the revive by itself; the scene shows the offer, as a level may.
  Corvid::Events::GameWaitForRevive.Call();
  Frame();
  engine::GameObject* button = PanelElement("Revive/Card/Revive");
  ASSERT_NE(button, nullptr) << "no revive button";
  ASSERT_TRUE(button->ActiveInHierarchy()) << "the revive offer is not shown";
  ClickOn(*button);
  Seconds(0.75f);
  const PixelBuffer revived = Frame();
  Keep(revived, "revived");
  EXPECT_TRUE(Player()->IsAlive);
  EXPECT_FLOAT_EQ(Player()->hp, Player()->GetMaxHP());
  const Color after = revived.At(int(helmet.x), int(helmet.y));
  EXPECT_TRUE(Near(after, standing, 0.12f))
      << "no helmet where the standing soldier's is: " << Describe(after) << " against "
      << Describe(standing);
}

TEST_F(Walkthrough, ShiftRunsPChoosesAWeaponAndEscapePauses) {
  Play("AK47");  // bought and equipped: the pistol rides in slot 1
  const Vector3 from = Player()->transform()->Position();
  Feed().KeyDown(KeyCode::LeftShift);
  Feed().KeyDown(KeyCode::W);
  Seconds(1);
  EXPECT_TRUE(Player()->IsRunning);
  Feed().KeyUp(KeyCode::W);
  Feed().KeyUp(KeyCode::LeftShift);
  Seconds(0.5f);
  EXPECT_GT(Player()->transform()->Position().z - from.z, 5.5f) << "no faster than a walk";

  // Holding P opens the chooser with a free cursor; releasing it over a weapon draws that one.
  auto* chooser = engine->FindObjectsOfType<WeaponChooseDesktop>(true).front();
  Feed().KeyDown(KeyCode::P);
  Frame();
  EXPECT_TRUE(chooser->gameObject()->ActiveSelf()) << "the chooser did not open";
  EXPECT_EQ(engine->GetService<engine::Input>().CursorLockState(), engine::CursorLockMode::None);
  engine::GameObject* second = chooser->buttons[1]->gameObject();
  PointAt(*second);
  Keep(Frame(), "chooser");
  Feed().KeyUp(KeyCode::P);
  Seconds(1);
  EXPECT_FALSE(chooser->gameObject()->ActiveSelf());
  EXPECT_EQ(Player()->CurrentWeaponIndex, 1);
  EXPECT_EQ(engine->GetService<engine::Input>().CursorLockState(), engine::CursorLockMode::Locked);

  Tap(KeyCode::Escape);
  EXPECT_TRUE(GameManager::IsGamePaused());
  EXPECT_EQ(engine->GetTime().TimeScale(), 0);
  engine::GameObject* resume = PanelElement("Pause/Card/Resume");
  ASSERT_NE(resume, nullptr);
  ASSERT_TRUE(resume->ActiveInHierarchy()) << "the pause panel is not shown";
  Keep(Frame(), "pause");
  ClickOn(*resume);
  Frames(30);
  EXPECT_FALSE(GameManager::IsGamePaused());
  EXPECT_EQ(engine->GetTime().TimeScale(), 1);
}

// The level's car stands at (-18.5, 0, 1.5); the soldier faces it from the side, two and a half
// metres off, and looks down at it with the mouse.
TEST_F(Walkthrough, FBoardsTheCarInViewAndLeavesIt) {
  Play("TT33", {-16, 0.1f, 1.5f}, 270);
  auto aimedAtCar = [&] {
    const engine::Transform* hit = Player()->FireHitObject.Get();
    return hit && hit->gameObject()->GetComponentInParent<Vehicle>();
  };
  const bool onCar = FramesUntil([&] {
    if (!aimedAtCar()) Feed().MouseMove({0, -4});
    return aimedAtCar();
  }, 120);
  ASSERT_TRUE(onCar) << "the crosshair never came onto the car";
  Frames(5);
  Tap(KeyCode::F);
  EXPECT_TRUE(FramesUntil([&] { return Player()->IsDrivingVehicle; }, 120)) << "F did not board the car";
  Seconds(1);
  Keep(Frame(), "car");
  // The on-screen get-in and get-out buttons are touch controls; here F does their work.
  for (const VehicleDetection* buttons : engine->FindObjectsOfType<VehicleDetection>(true))
    EXPECT_FALSE(buttons->gameObject()->ActiveInHierarchy()) << "vehicle buttons on a desktop screen";
  Tap(KeyCode::F);
  EXPECT_TRUE(FramesUntil([&] { return !Player()->IsDrivingVehicle; }, 120)) << "F did not leave the car";
}
