#pragma once
// Shared table of the decals bullets leave, by surface material.
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/player/DecalProperty.h"

namespace Warden {

class BulletDecals {
 public:
  /// Seconds a decal without its own particle duration stays.
  float destroyTime = 7.5f;
  /// Searched in order; every matching entry adds its decals.
  std::vector<DecalProperty> decalProperties;

  /// Places the decals of every entry matching the struck collider's material at the hit, each
  /// removed after the duration of a particle system in it, else after destroyTime.
  void Place(const engine::RaycastHit& hit) const;

 private:
  void Spawn(const engine::Prefab& decal, const engine::RaycastHit& hit, const engine::Quaternion& rotation) const;
};

}  // namespace Warden
