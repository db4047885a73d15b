#include "engine/ui/Image.h"
#include "game/hud/HitConfirmMarker.h"
#include "tests/game/opponents/OpponentScene.h"

using namespace Warden;
using Warden::test::OpponentScene;

// Every hit the player lands flashes the marker for a moment; the killing one in the kill colour.
TEST_F(OpponentScene, EveryHitThePlayerLandsFlashesTheHitMarker) {
  PlacePlayer({0, 0, 100});
  EnemyBehaviour* before = Soldier({0, 0, 0});  // already standing when the HUD starts
  engine::GameObject* holder = engine.CreateGameObject("HitConfirmMarker");
  auto* confirm = holder->AddComponent<HitConfirmMarker>();
  engine::GameObject* mark = engine.CreateGameObject("Marker");
  mark->transform()->SetParent(holder->transform(), false);
  confirm->marker = mark->AddComponent<engine::Image>();
  confirm->Subscribe();  // as the HUD's canvas manager does
  Frames(1);
  ZombieBehaviour* after = Zombie({5, 0, 0});
  Frames(1);
  EXPECT_FALSE(confirm->IsShowing());
  for (auto hit : {std::function<void()>([&] { before->OnBulletHit(Bullet(10), 1); }),
                   std::function<void()>([&] { after->OnBulletHit(Bullet(10), 1); })}) {
    hit();
    EXPECT_TRUE(confirm->IsShowing());
    EXPECT_EQ(confirm->marker->GetColor(), confirm->hitColor);
    Seconds(static_cast<float>(HitConfirmMarker::ShowSeconds) + 0.05f);
    EXPECT_FALSE(confirm->IsShowing());
  }
  before->OnBulletHit(Bullet(200), 1);
  EXPECT_EQ(confirm->marker->GetColor(), confirm->killColor);
  confirm->Unsubscribe();
}
