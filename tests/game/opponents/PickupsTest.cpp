/*
 * Puts real pickups into the scene and checks who may collect them, what they give and when they
 * stay where they lie; the last tests cover what a dying soldier leaves behind, his loot and his
 * ragdoll. A pickup is usually placed at the player's feet and a few frames are stepped so that
 * the contact takes effect. Weak references then tell whether it was used up, and a recording
 * chooser shows which weapon was announced.
 */
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/LogCapture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/opponents/AmmoPack.h"
#include "game/opponents/MedKit.h"
#include "game/opponents/WeaponPickUp.h"
#include "game/opponents/WeaponSelectionDisplay.h"
#include "game/player/PlayerWeapon.h"
#include "tests/game/opponents/OpponentScene.h"

using namespace Warden;
using Warden::test::OpponentScene;

namespace {

// Records what pickups tell the weapon chooser.
struct ChooserDouble : engine::Behaviour, WeaponSelectionDisplay {
  // Kept in call order, so back() is the latest announcement; it may be read only after at least
  // one call.
  std::vector<int> selected;
  int refreshed = 0;
  void SetSelectedButtonId(int id) override { selected.push_back(id); }
  void UpdateButtonsInfo() override { ++refreshed; }
};

// Nothing in the fixture resets these, so a test that reads them zeroes them first.
int ammoNotices = 0, reloadRequests = 0;
void OnAmmoNotice() { ++ammoNotices; }
void OnReloadRequest() { ++reloadRequests; }

struct Pickups : OpponentScene {
  // The engine belongs to the base fixture and exists by now, so the chooser is in the scene
  // before the constructor steps its first frame.
  ChooserDouble* chooser = engine.CreateGameObject("Chooser")->AddComponent<ChooserDouble>();
  Pickups() {
    BuildNavMesh();
    PlacePlayer({0, 0, 0});
    Frames(60);  // lands, and the starting weapon is drawn
  }
  // The path must name a registered prefab, since the lookup result is dereferenced directly.
  engine::GameObject* Place(const std::string& path, const engine::Vector3& at) {
    return engine.Instantiate(*engine::PrefabRegistry::Find(path), at, engine::Mathf::Identity());
  }
  // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
  static bool Alive(const engine::Ref<engine::GameObject>& g) { return static_cast<bool>(g); }
};

TEST_F(Pickups, OnlyThePlayerCollects) {
  engine::Ref<engine::GameObject> kit = Place("_Pickups/MedKit", {10, 0, 0});
  engine::Ref<engine::GameObject> pack = Place("_Pickups/AmmoPack", {-10, 0, 0});
  // Each zombie stands right on a pickup while the player is ten units away.
  Zombie({10, 0, 0});
  Zombie({-10, 0, 0});
  Frames(5);
  EXPECT_TRUE(Alive(kit));
  EXPECT_TRUE(Alive(pack));
}

TEST_F(Pickups, MedKitHealsFullyAndIsGone) {
  // Otherwise Frames would refill the player and the test would pass without the kit.
  keepPlayerAlive = false;
  // A negative refill serves as damage: 100 - 70 = 30.
  player->RefillHP(-70);
  ASSERT_FLOAT_EQ(player->hp, 30);
  engine::LogCapture log;
  engine::Ref<engine::GameObject> kit = Place("_Pickups/MedKit", {0, 0, 0});
  Frames(3);
  EXPECT_FLOAT_EQ(player->hp, 100);
  EXPECT_FALSE(Alive(kit));
  EXPECT_EQ(log.Count("HP refilled"), 1);
}

TEST_F(Pickups, AmmoPackAddsTwoMagazinesAndReloads) {
  ammoNotices = reloadRequests = 0;
  subscriptions.Add(Corvid::Events::GotAmmoPackLoot, &OnAmmoNotice);
  subscriptions.Add(Corvid::Events::ReloadRequested, &OnReloadRequest);
  PlayerWeapon* weapon = player->CurrentWeaponBehaviour();
  ASSERT_NE(weapon, nullptr);
  // Fixed values make the gain predictable, two magazines of 30 giving 60, and 10 rounds leave
  // room for a reload.
  weapon->MagCapacity = 30;
  weapon->BulletsInMag = 10;
  const int reserve = weapon->BulletsAmount;
  engine::Ref<engine::GameObject> pack = Place("_Pickups/AmmoPack", {0, 0, 0});
  Frames(3);
  // The reload is still running after three frames, so the reserve is read before it ends.
  EXPECT_EQ(weapon->BulletsAmount, reserve + 60);
  EXPECT_EQ(ammoNotices, 1);
  EXPECT_EQ(reloadRequests, 1);
  EXPECT_TRUE(player->IsReloading);
  EXPECT_FALSE(Alive(pack));
}

TEST_F(Pickups, AmmoPackWaitsForAWeaponInTheHands) {
  player->HideCurrentWeapon();
  // Putting the weapon away takes time; the assertion below confirms that the hands are empty.
  Frames(60);
  ASSERT_EQ(player->CurrentWeaponBehaviour(), nullptr);
  engine::Ref<engine::GameObject> pack = Place("_Pickups/AmmoPack", {0, 0, 0});
  Frames(3);
  EXPECT_TRUE(Alive(pack));
}

TEST_F(Pickups, WeaponsAreTakenIntoAFreeSlotRefusedWhenFullAndCanBeDroppedAndRetaken) {
  auto& slots = player->weaponSettings.AllWeapons;
  for (size_t i = 0; i + 1 < slots.size(); ++i) {  // every slot but the last carries a gun
    if (slots[i]) continue;
    engine::GameObject* gun = engine.Instantiate("_Weapons/AK47", player->weaponSettings.GunHolderParentBone.Get());
    // Carried but inactive, so it fills the slot without being the weapon in the hands.
    gun->SetActive(false);
    slots[i] = gun->GetComponent<PlayerWeapon>();
  }
  engine::GameObject* first = Place("_Pickups/Weapons/M4A1", {0, 0, 0});
  Frames(3);
  auto* weapon = first->GetComponent<PlayerWeapon>();
  ASSERT_EQ(player->weaponSettings.AllWeapons.back().Get(), weapon);  // the one free slot
  EXPECT_EQ(first->transform()->Parent(), player->weaponSettings.GunHolderParentBone.Get());
  EXPECT_FALSE(first->GetComponent<engine::BoxCollider>()->IsEnabled());
  EXPECT_FLOAT_EQ(first->transform()->LocalScale().x, 1);
  EXPECT_EQ(chooser->selected.back(), weapon->gunIndexNo);

  // All slots are full now: a second weapon loses its marks but stays where it lies.
  engine::GameObject* second = Place("_Pickups/Weapons/MP5", {0, 0, 0});
  Frames(3);
  EXPECT_EQ(second->transform()->Parent(), nullptr);
  EXPECT_TRUE(second->GetComponent<engine::BoxCollider>()->IsEnabled());
  EXPECT_FALSE(second->transform()->Find(WeaponPickUp::MarkerChildName)->gameObject()->ActiveSelf());
  // The chooser hears of the refused weapon too.
  EXPECT_EQ(chooser->selected.back(), second->GetComponent<PlayerWeapon>()->gunIndexNo);
  // Removed before the drop frees a slot, or it could be taken in place of the first weapon.
  engine.DestroyImmediate(second);

  const int slot = static_cast<int>(player->weaponSettings.AllWeapons.size()) - 1;
  Frames(60);  // the weapon taken is in the hands
  // Read before the drop, which detaches the weapon and moves it.
  const engine::Vector3 held = first->transform()->Position();
  Corvid::Events::DropWeaponRequested.Call(slot);
  Frames(2);
  EXPECT_EQ(first->transform()->Parent(), nullptr);
  EXPECT_TRUE(first->GetComponent<engine::BoxCollider>()->IsEnabled());
  // A weapon lies at twice the size it has in the hands, and picking it up sets the scale back to
  // 1.
  EXPECT_FLOAT_EQ(first->transform()->LocalScale().x, 2);
  EXPECT_EQ(chooser->selected.back(), -1);
  const engine::Vector3 lying = first->transform()->Position();
  // Heights are zeroed so that only the 3 units along the ground are measured; height has its own
  // check below.
  EXPECT_NEAR(glm::distance(engine::Vector3(lying.x, 0, lying.z), engine::Vector3(held.x, 0, held.z)), 3, 0.05f);
  EXPECT_NEAR(lying.y, player->weaponSettings.GunHolderParentBone->Position().y, 0.05f);
  // The drop landed out of reach, so the player is moved onto it to take it back into the same
  // slot.
  PlacePlayer({lying.x, 0, lying.z});
  Frames(3);
  EXPECT_EQ(player->weaponSettings.AllWeapons.back().Get(), weapon);
}

TEST_F(Pickups, SoldiersReleaseTheirLootOnAnyDeath) {
  struct Case {
    const char* soldier;
    const char* message;  // "" when the drop logs nothing
  };
  const Case cases[] = {{"_Enemies/Strafer", ""},
                        {"_Enemies/Ragdoll", "Enemy MedKit dropped"},
                        {"_Enemies/Gunner", "Enemy weapon loot dropped"}};
  PlacePlayer({0, 0, 200});
  for (const Case& c : cases) {
    EnemyBehaviour* enemy = Soldier({5, 0, 5}, c.soldier);
    Frames(1);
    std::vector<engine::Ref<engine::GameObject>> loot;
    // The loot is recognised as the soldier's only inactive child, so another inactive child in a
    // prefab would break the count of one.
    for (engine::Transform* child : enemy->transform()->Children())
      if (!child->gameObject()->ActiveSelf()) loot.emplace_back(child->gameObject());
    ASSERT_EQ(loot.size(), 1u) << c.soldier;
    // Started after the spawn, so only messages from the death are counted.
    engine::LogCapture log;
    enemy->OnGrenadeHit(nullptr);
    engine::GameObject* drop = loot.front().Get();
    EXPECT_TRUE(drop->ActiveInHierarchy()) << c.soldier;
    EXPECT_EQ(drop->transform()->Parent(), nullptr);
    EXPECT_NEAR(drop->transform()->Position().y, enemy->transform()->Position().y + 1, 1e-3f);
    EXPECT_TRUE(drop->GetComponent<engine::BoxCollider>()->IsEnabled());
    if (*c.message) {
      EXPECT_EQ(log.Count(c.message), 1) << c.soldier;
    }
    // Loot still parented to the soldier would be destroyed along with him.
    engine.DestroyImmediate(enemy->gameObject());
    EXPECT_TRUE(Alive(loot.front())) << c.soldier;
    // Cleared away so that the next case starts without it.
    engine.DestroyImmediate(drop);
  }
}

TEST_F(Pickups, ARagdollSoldierFallsAsABody) {
  PlacePlayer({0, 0, 200});
  EnemyBehaviour* enemy = Soldier({5, 0, 5}, "_Enemies/Ragdoll");
  Frames(1);
  auto* body = enemy->GetComponentInChildren<engine::Rigidbody>(true);
  ASSERT_NE(body, nullptr);
  // While the soldier lives, animation moves the bones and physics leaves them alone. Death must
  // reverse both, because a running animator would keep overwriting the fall.
  EXPECT_TRUE(body->IsKinematic());
  enemy->OnGrenadeHit(nullptr);
  EXPECT_FALSE(body->IsKinematic());
  EXPECT_FALSE(enemy->GetComponent<engine::Animator>()->IsEnabled());
  // Taken before any frame runs after the death, so the whole fall is measured.
  const float hips = body->transform()->Position().y;
  Seconds(1);
  EXPECT_LT(body->transform()->Position().y, hips - 0.2f);
}

}  // namespace
