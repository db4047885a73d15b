/*
 * Shoots player and enemy bullets through a physics scene and checks what they hit, push, mark and
 * sound like, and when they vanish. Shoot builds a bullet, and the stepped frames then move it by
 * speed / 60 units each. Where a test asks whether a bullet is gone it holds it in an engine::Ref,
 * which turns false once the object is destroyed; a raw pointer would dangle.
 */
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/BulletHitReceiver.h"
#include "game/player/EnemyBullet.h"
#include "game/player/PlayerBullet.h"
#include "tests/game/player/PlayerScene.h"

using namespace Warden;
using Warden::test::PlayerScene;

namespace {

// Counts hits as well as keeping the last damage, so a bullet reported twice would show.
struct BulletRecorder : engine::Behaviour, BulletHitReceiver {
  int hits = 0;
  float damage = 0;
  void OnBulletHit(PlayerBullet* bullet) override {
    ++hits;
    damage = bullet->damage;
  }
};

// Just the path is used: the decal test registers its own empty builder under it.
const engine::Prefab decal{"test/decal", nullptr};

struct Bullets : PlayerScene {
  // Position, direction and values are set between BeginConstruction and EndConstruction, so the
  // bullet does not awake with defaults. Damage is fixed at 12 for both bullet types.
  template <class B>
  B* Shoot(const engine::Vector3& from, const engine::Vector3& direction, float speed, float lifeTime = 2) {
    engine::GameObject* g = engine.CreateGameObject("bullet");
    engine.BeginConstruction();
    g->transform()->SetPosition(from);
    g->transform()->SetForward(direction);
    auto* bullet = g->AddComponent<B>();
    bullet->speed = speed;
    bullet->damage = 12;
    bullet->lifeTime = lifeTime;
    engine.EndConstruction();
    return bullet;
  }
};

}  // namespace

TEST_F(Bullets, AFastBulletStillHitsAThinWallBecauseTheWholeSegmentIsTested) {
  engine::GameObject* wall = Box("Wall", {0, 1, 20}, {4, 4, 0.05f});
  auto* receiver = wall->AddComponent<BulletRecorder>();
  Frames(1);
  // The first step runs from z 0 to 50, right across a wall 0.05 thick at z 20. A check at the end
  // points alone would miss it.
  engine::Ref<PlayerBullet> bullet = Shoot<PlayerBullet>({0, 1, 0}, {0, 0, 1}, 3000);  // 50 units a frame
  Frames(2);
  EXPECT_EQ(receiver->hits, 1);
  EXPECT_FLOAT_EQ(receiver->damage, 12);
  EXPECT_FALSE(bullet) << "removed on its first hit";
}

TEST_F(Bullets, ABulletIsRemovedAfterItsLifeTime) {
  engine::Ref<PlayerBullet> bullet = Shoot<PlayerBullet>({0, 50, 0}, {0, 1, 0}, 10, 0.5f);
  // 20 frames are 0.33 s, inside the 0.5 s life; 40 frames are 0.67 s, past it.
  Frames(20);
  EXPECT_TRUE(bullet);
  Frames(20);
  EXPECT_FALSE(bullet);
}

TEST_F(Bullets, APlayerBulletPushesABody) {
  engine::GameObject* crate = Box("Crate", {0, 1, 5}, {1, 1, 1});
  auto* body = crate->AddComponent<engine::Rigidbody>();
  // Without gravity the crate stays at the bullet's height until it is struck.
  body->SetUseGravity(false);
  Frames(1);
  Shoot<PlayerBullet>({0, 1, 0}, {0, 0, 1}, 200);
  Frames(3);
  EXPECT_GT(body->Velocity().z, 0.1f);
}

TEST_F(Bullets, AnEnemyBulletHurtsThePlayerFiveWhateverItsDamage) {
  Frames(1);
  Shoot<EnemyBullet>({0, 1, -5}, {0, 0, 1}, 200);
  Frames(3);
  // Shoot gave the bullet a damage of 12, yet 5 comes off the 100 hp.
  EXPECT_FLOAT_EQ(player->hp, 95);
}

TEST_F(Bullets, DecalsGoWhereThePropertysMaterialIsPartOfTheStruckOnes) {
  engine::PrefabRegistry::Register(decal.path, [](engine::GameObject&) {});
  const engine::Prefab* mark = engine::PrefabRegistry::Find(decal.path);
  auto table = std::make_shared<BulletDecals>();
  // "Concrete" is found inside "Concrete (Instance)", so a partial match is enough. Metal lists
  // two decals and gets both; Wood matches no entry and gets none.
  table->decalProperties = {{"concrete", "Concrete", {mark}}, {"metal", "Metal", {mark, mark}}};
  struct Case {
    const char* material;
    int decals;
  };
  const Case cases[] = {{"Concrete (Instance)", 1}, {"Metal", 2}, {"Wood", 0}};
  for (const Case& c : cases) {
    engine::GameObject* wall = Box(c.material, {0, 1, 10}, {4, 4, 0.2f});
    wall->GetComponent<engine::BoxCollider>()->SetMaterial(c.material);
    Frames(1);
    // The table is handed over after Shoot but before a frame is stepped, so it is there when the
    // bullet hits.
    Shoot<PlayerBullet>({0, 1, 0}, {0, 0, 1}, 600)->decals = table;
    Frames(2);
    EXPECT_EQ(wall->transform()->ChildCount(), c.decals) << c.material;
    if (c.decals) {
      const engine::Vector3 up = wall->transform()->GetChild(0)->Up();
      // The bullet flies along +z, so the face it strikes looks back along −z.
      EXPECT_NEAR(up.z, -1, 1e-3f) << "turned so its up is the hit normal";
    }
    // The next wall stands in the same place, so this one has to go first.
    engine.DestroyImmediate(wall);
  }
}

TEST_F(Bullets, WithTheAimPointAtTheOriginBulletsLeaveAlongTheEmptyFireAngles) {
  PlayerWeapon* w = Weapon();
  // An aim point of exactly zero does not turn the barrel towards the origin: it ends up pointing
  // straight up.
  w->Fire(engine::Vector3(0));
  EXPECT_NEAR(glm::dot(w->BulletPosition->Forward(), engine::Vector3(0, 1, 0)), 1, 1e-4f);
  Frames(30);
  w->Fire(engine::Vector3(0, 1.3f, 30));
  const engine::Vector3 towards = glm::normalize(engine::Vector3(0, 1.3f, 30) - w->BulletPosition->Position());
  EXPECT_NEAR(glm::dot(w->BulletPosition->Forward(), towards), 1, 1e-4f);
}

// A bullet that flies by within reach of the player's ears is heard once; a far one, or one that
// strikes him, is not.
TEST_F(Bullets, AnEnemyBulletPassingCloseIsHeardOnce) {
  const std::vector<float> samples(8000, 0.5f);  // a second long: still playing when checked
  sounds->bulletPassSound = engine::AudioClip::FromFloat("pass", samples, 1, 8000);
  const struct {
    float sideways;
    bool heard;
  } cases[] = {{1.5f, true}, {EnemyBullet::NearMissDistance + 1, false}, {0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sideways);
    // The clip lasts a second but a case runs half a second, so a sound from the case before would
    // still be playing.
    sounds->soundSource->Stop();
    Frames(1);
    // In 30 frames the bullet covers 100 units, from z −30 to 70 if nothing stops it, so it has
    // passed the player by the time of the check.
    Shoot<EnemyBullet>({c.sideways, 1.2f, -30}, {0, 0, 1}, 200);
    Frames(30);
    EXPECT_EQ(sounds->soundSource->IsPlaying(), c.heard);
  }
}
