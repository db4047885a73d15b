// The soldier walked through city level 1 in a window: what the keys and buttons do, as a
// player would see and hear it.
#include "engine/audio/AudioSource.h"
#include "engine/input/KeyNames.h"
#include "engine/render/MeshRenderer.h"
#include "tests/game/walkthrough/WalkScene.h"

using namespace Warden;
using namespace Warden::walk;

namespace {

using Walkthrough = WalkScene;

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
  for (int i = 0; i < 3; ++i) {
    PixelBuffer next = Frame();
    if (BrightPixels(next, muzzle, 24, 0.85f) > BrightPixels(flash, muzzle, 24, 0.85f)) flash = next;
  }
  Keep(flash, "fire");
  EXPECT_EQ(pistol->BulletsInMag, loaded - 1);
  EXPECT_TRUE(pistol->FireSound->IsPlaying()) << "the shot is not heard";
  EXPECT_EQ(BrightPixels(before, muzzle, 24, 0.85f), 0) << "bright before the shot";
  EXPECT_GE(BrightPixels(flash, muzzle, 24, 0.85f), 6) << "no muzzle flash near the gun";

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

// Chosen in the menu, the sniper rifle is the weapon in the hands when the mission starts.
TEST_F(Walkthrough, TheSniperRifleAimsThroughItsScope) {
  Play("AWM");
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
