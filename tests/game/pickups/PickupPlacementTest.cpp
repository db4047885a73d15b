// Pickups put down in a level lie on what is under them, and their triggers still reach from
// that ground to a standing player's knees.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/Registration.h"
#include "content/prefabs/pickups/PickupPlacement.h"
#include "content/prefabs/vehicles/HelicopterRoute.h"
#include "content/prefabs/weapons/WeaponDesign.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/opponents/AmmoPack.h"
#include "game/opponents/MedKit.h"
#include "game/opponents/WeaponPickUp.h"
#include "tests/support/FrameSteps.h"

using namespace engine;

namespace {

/// The lowest world height of anything `g` shows.
float LowestShown(const GameObject& g) {
  float lowest = std::numeric_limits<float>::infinity();
  for (const MeshRenderer* r : g.GetComponentsInChildren<MeshRenderer>())
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 lo = r->MeshData->BoundsMin(), hi = r->MeshData->BoundsMax();
      const Vector3 p(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
      lowest = std::min(lowest, r->transform()->TransformPoint(p).y);
    }
  return lowest;
}

/// Every med kit, ammunition pack and weapon placed right under `parent` (not carried or looted).
std::vector<const GameObject*> PickupsUnder(Engine& engine, const Transform* parent) {
  std::vector<const GameObject*> found;
  const auto add = [&](const auto& behaviours) {
    for (const auto* b : behaviours)
      if (b->transform()->Parent() == parent) found.push_back(b->gameObject());
  };
  add(engine.FindObjectsOfType<Warden::MedKit>());
  add(engine.FindObjectsOfType<Warden::AmmoPack>());
  add(engine.FindObjectsOfType<Warden::WeaponPickUp>());
  return found;
}

std::vector<std::string> PickupPaths() {
  std::vector<std::string> paths{"_Pickups/MedKit", "_Pickups/AmmoPack"};
  for (const content::WeaponDesign& w : content::WeaponCatalog::All()) paths.push_back("_Pickups/Weapons/" + w.tag);
  return paths;
}

}  // namespace

TEST(PickupPlacement, EveryPickupRestsOnTheGroundWithItsTriggerReachingUpFromIt) {
  Engine engine;
  auto& world = engine.Scenes().ActiveScene().GetService<PhysicsWorld>();
  // The flat ground and the top of a crate; each pickup is dropped from above its ground.
  for (const float ground : {0.0f, 2.5f})
    for (const std::string& path : PickupPaths()) {
      SCOPED_TRACE(path + " on ground at " + std::to_string(ground));
      const Prefab* prefab = PrefabRegistry::Find(path);
      ASSERT_NE(prefab, nullptr);
      // Put down before it awakes, as a scene's build does.
      engine.BeginConstruction();
      GameObject* pickup = engine.Instantiate(*prefab, {4, ground + 0.3f, -2}, Mathf::Euler(0, 30, 0));
      content::PickupPlacement::Rest(*pickup, ground);
      engine.EndConstruction();
      engine.Frame(0.03f);  // one physics step: the trigger follows its transform there
      EXPECT_NEAR(LowestShown(*pickup), ground, 1e-3f);
      const Vector3 at = pickup->transform()->Position();
      for (const float height : {0.05f, 0.5f}) {
        const auto touched = world.OverlapSphere({at.x, ground + height, at.z}, 0.05f, LayerMask::Everything(),
                                                 QueryTriggerInteraction::Collide);
        EXPECT_TRUE(std::any_of(touched.begin(), touched.end(),
                                [&](const Collider* c) { return c->gameObject() == pickup; }))
            << "trigger at " << height << " above the ground";
      }
      engine.Destroy(pickup);
      engine.Frame(1 / 60.0f);
    }
}

TEST(PickupPlacement, ALevelsPickupsLieOnTheGroundAndARiderOnTheDeck) {
  auto previous = PreferenceStore::SetCurrent(PreferenceStore::OpenInMemory());
  {
    Engine engine;
    content::SceneCatalog::RegisterAll(engine.Scenes());
    PreferenceStore::Current().SetInt("CurTheme", 1);
    PreferenceStore::Current().SetInt("CurLevel", 4);
    engine.Scenes().LoadScene(2);
    engine::test::StepFrames(engine, 10, 1 / 60.0f);
    const Transform* platform = engine.Find("Platform")->transform();
    const float deck = platform->TransformPoint({0, content::HelicopterRoute::DeckTop, 0}).y;
    const auto onGround = PickupsUnder(engine, engine.Find("Level4")->transform());
    const auto onDeck = PickupsUnder(engine, platform);
    EXPECT_EQ(onGround.size(), 7u);
    for (const GameObject* g : onGround) EXPECT_NEAR(LowestShown(*g), 0, 1e-3f) << g->Name;
    ASSERT_EQ(onDeck.size(), 1u);
    EXPECT_NEAR(LowestShown(*onDeck[0]), deck, 1e-3f);
  }
  PreferenceStore::SetCurrent(std::move(previous));
}
