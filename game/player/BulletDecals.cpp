/*
 * Looks up the struck collider's material in the decal table and spawns the templates of every
 * matching entry at the hit point, under the collider's transform. Each spawned decal is scheduled
 * for removal straight away, so the table keeps no record of it.
 */
#include "game/player/BulletDecals.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace Warden {

void BulletDecals::Place(const engine::RaycastHit& hit) const {
  if (!hit.Collider) return;
  const std::string& struck = hit.Collider->Material();
  // Turns a template's +Y axis onto the surface normal: a level floor leaves it unturned, a wall
  // tips it by 90 degrees.
  const engine::Quaternion rotation = engine::Mathf::FromToRotation(engine::Vector3(0, 1, 0), hit.Normal);
  for (const DecalProperty& property : decalProperties) {
    // Materials are often named with a suffix ("Concrete (Instance)"), so a part matches.
    if (struck.find(property.surfacePhysicMaterial) == std::string::npos) continue;
    for (const engine::Prefab* decal : property.decalTemplates)
      if (decal) Spawn(*decal, hit, rotation);
  }
}

void BulletDecals::Spawn(const engine::Prefab& decal, const engine::RaycastHit& hit,
                         const engine::Quaternion& rotation) const {
  engine::Engine& engine = hit.Collider->GetEngine();
  engine::GameObject* placed = engine.Instantiate(decal, hit.Point, rotation, hit.Collider->transform());
  const auto* particles = placed->GetComponentInChildren<engine::ParticleSystem>();
  engine.Destroy(placed, particles ? particles->Settings.Duration : destroyTime);
}

}  // namespace Warden
