#include <gtest/gtest.h>

#include <string>

#include "content/prefabs/menu/TurntableWeapon.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "content/prefabs/weapons/WeaponModelBuilder.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/player/PlayerWeapon.h"
#include "game/player/ScopeOverlay.h"

namespace {

using content::WeaponCatalog;
using content::WeaponModel;
using content::WeaponModelBuilder;
using engine::Vector3;

constexpr float kNear = 1e-4f;

// The points gameplay uses sit where they belong on each gun's own shape.
TEST(WeaponModelBuilder, EveryGunHasItsPointsOnItsOwnShape) {
  for (int i = 0; i < WeaponCatalog::Count; ++i) {
    SCOPED_TRACE(WeaponCatalog::Tag(i));
    const WeaponModel& m = WeaponModelBuilder::Model(i);
    const Vector3 low = m.Shape.BoundsMin(), high = m.Shape.BoundsMax();
    // A few hundred to about 1.5 k triangles: more than a few boxes, cheap in every soldier's hands.
    EXPECT_GT(m.Shape.TriangleCount(), 300);
    EXPECT_LE(m.Shape.TriangleCount(), 1500);
    // The right hand's grip is inside the gun, under the bore.
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_LT(low[axis], 0);
      EXPECT_GT(high[axis], 0);
    }
    EXPECT_GT(m.Muzzle.y, 0);
    // Flash and bullets leave from the very front, on the barrel's axis.
    EXPECT_NEAR(m.Muzzle.z, high.z, 1e-3f);
    EXPECT_NEAR(m.Muzzle.x, 0, kNear);
    // The left hand holds the gun from its left, in front of the right hand and below the bore.
    EXPECT_LT(m.ForeGrip.x, 0);
    EXPECT_GT(m.ForeGrip.z, 0);
    EXPECT_LT(m.ForeGrip.y, m.Muzzle.y);
    EXPECT_LT(m.Sight.z, m.Muzzle.z);
    EXPECT_GT(m.Sight.y, 0);
  }
}

// Distant guns cost less (the soldiers' rifle about half) and keep every gameplay point.
TEST(WeaponModelBuilder, AFarGunIsLighterWithTheSamePoints) {
  for (int i = 0; i < WeaponCatalog::Count; ++i) {
    SCOPED_TRACE(WeaponCatalog::Tag(i));
    const WeaponModel& near = WeaponModelBuilder::Model(i);
    const WeaponModel& far = WeaponModelBuilder::Model(i, content::WeaponDetail::Far);
    EXPECT_LT(far.Shape.TriangleCount(),
              near.Shape.TriangleCount() * (i == WeaponCatalog::IndexOf("AK47") ? 0.6f : 0.9f))
        << near.Shape.TriangleCount();
    EXPECT_GT(far.Shape.TriangleCount(), 150);
    for (const auto& [a, b] :
         {std::pair{near.Muzzle, far.Muzzle}, std::pair{near.ForeGrip, far.ForeGrip}, std::pair{near.Eject, far.Eject}})
      EXPECT_LT(glm::distance(a, b), kNear);
    EXPECT_LT(glm::distance(near.Shape.BoundsMax(), far.Shape.BoundsMax()), 0.01f);
  }
}

TEST(WeaponModelBuilder, RiflesAreHeldFurtherForwardThanPistolsAndTheSniperRifleIsTheLongest) {
  const auto length = [](int i) {
    const WeaponModel& m = WeaponModelBuilder::Model(i);
    return m.Shape.BoundsMax().z - m.Shape.BoundsMin().z;
  };
  const int pistol = WeaponCatalog::IndexOf("TT33"), rifle = WeaponCatalog::IndexOf("AK47"),
            sniper = WeaponCatalog::IndexOf("AWM");
  EXPECT_GT(WeaponModelBuilder::Model(rifle).ForeGrip.z, WeaponModelBuilder::Model(pistol).ForeGrip.z + 0.15f);
  for (int i = 0; i < WeaponCatalog::Count; ++i) {
    if (i == sniper) continue;
    EXPECT_GT(length(sniper), length(i)) << WeaponCatalog::Tag(i);
  }
  EXPECT_LT(length(pistol), 0.3f);
}

// The carried weapon puts its gameplay children on the model's points and shows the shared mesh.
TEST(WeaponModelBuilder, TheWeaponPrefabsUseTheModelsPoints) {
  engine::Engine e;
  for (int i = 0; i < WeaponCatalog::Count; ++i) {
    SCOPED_TRACE(WeaponCatalog::Tag(i));
    const WeaponModel& m = WeaponModelBuilder::Model(i);
    engine::GameObject* gun = e.Instantiate(content::WeaponDesign::PrefabPathOf(WeaponCatalog::Tag(i)));
    ASSERT_NE(gun, nullptr);
    auto* weapon = gun->GetComponent<Warden::PlayerWeapon>();
    ASSERT_NE(weapon, nullptr);
    EXPECT_LT(glm::distance(weapon->MuzzlePosition->LocalPosition(), m.Muzzle), kNear);
    EXPECT_LT(glm::distance(weapon->BulletPosition->LocalPosition(), m.Muzzle), kNear);
    EXPECT_LT(glm::distance(weapon->EjectPos->transform()->LocalPosition(), m.Eject), kNear);
    ASSERT_NE(weapon->LeftHandIk.Get(), nullptr);
    EXPECT_EQ(weapon->LeftHandIk->gameObject()->Name, "LeftHandIk");
    EXPECT_LT(glm::distance(weapon->LeftHandIk->LocalPosition(), m.ForeGrip), kNear);
    EXPECT_EQ(gun->GetComponent<engine::MeshRenderer>()->MeshData->TriangleCount(), m.Shape.TriangleCount());
    // Only the scoped rifle brings the scope's picture.
    const bool scoped = weapon->ScopeSettings.IsFPS;
    EXPECT_EQ(!gun->GetComponentsInChildren<Warden::ScopeOverlay>(true).empty(), scoped);
  }
}

// The shop's turntable shows the very mesh the hands carry, centred on its stand, and only once
// it is first shown.
TEST(WeaponModelBuilder, TheTurntableShowsTheCarriedMeshCentredOnItsStandWhenFirstShown) {
  engine::Engine e;
  const int rifle = WeaponCatalog::IndexOf("M4A1");
  engine::GameObject* carried = e.Instantiate("_Weapons/M4A1");
  ASSERT_NE(carried, nullptr);
  engine::GameObject* stand = e.CreateGameObject("M4A1");
  stand->transform()->SetPosition({1, 1.15f, 0});
  stand->SetActive(false);
  stand->AddComponent<content::TurntableWeapon>()->weaponIndex = rifle;
  EXPECT_EQ(stand->GetComponent<engine::MeshRenderer>(), nullptr) << "built before it was shown";
  stand->SetActive(true);
  auto* shown = stand->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->MeshData, carried->GetComponent<engine::MeshRenderer>()->MeshData);
  const engine::Geometry& shape = WeaponModelBuilder::Model(rifle).Shape;
  const Vector3 middle = stand->transform()->TransformPoint((shape.BoundsMin() + shape.BoundsMax()) * 0.5f);
  EXPECT_LT(glm::distance(middle, Vector3(1, 1.15f, 0)), 1e-3f);
  // Side on to the menu camera, which looks along +z: the muzzle points to its right.
  EXPECT_GT(stand->transform()->TransformDirection({0, 0, 1}).x, 0.99f);
  stand->SetActive(false);
  stand->SetActive(true);
  EXPECT_LT(glm::distance(stand->transform()->TransformPoint((shape.BoundsMin() + shape.BoundsMax()) * 0.5f),
                          Vector3(1, 1.15f, 0)),
            1e-3f)
      << "shown again, it moved";
}

TEST(WeaponModelBuilder, TheGrenadeHasABodyALeverAndAPinRing) {
  const engine::Geometry& g = WeaponModelBuilder::Grenade();
  ASSERT_FALSE(g.Empty());
  const Vector3 low = g.BoundsMin(), high = g.BoundsMax();
  // The body about the origin, the fuze above it, the ring out to one side and the lever to the other.
  EXPECT_NEAR(low.y, -0.05f, 0.005f);
  EXPECT_GT(high.y, 0.06f);
  EXPECT_LT(low.x, -0.035f);
  EXPECT_GT(high.x, 0.05f);
}

}  // namespace
