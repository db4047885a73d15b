/*
 * Places a carried object where its soldier died, using the body's position and rotation at the
 * moment of release.
 */
#include "game/opponents/EnemyLoot.h"

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/PickupSupport.h"

namespace Warden {

void EnemyLoot::Release(engine::GameObject& loot, const EnemyBehaviour& enemy, bool withRadarMarker) {
  const engine::Transform* body = enemy.transform();
  // DeathState schedules the soldier's object for destruction, and a loot child still attached
  // would go with it.
  loot.transform()->SetParent(nullptr, true);
  loot.transform()->SetPosition(body->Position() + engine::Vector3(0, 1, 0));
  loot.transform()->SetRotation(body->Rotation());
  loot.SetActive(true);
  if (auto* box = loot.GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
  if (auto* animator = loot.GetComponent<engine::Animator>()) animator->SetEnabled(true);
  if (withRadarMarker) PickupSupport::EnableRadarMarker(loot);
}

}  // namespace Warden
