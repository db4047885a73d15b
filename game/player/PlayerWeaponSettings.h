#pragma once
// The player's weapon slots and aim settings.
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/player/ScopeCamPositions.h"

namespace Warden {

class PlayerWeapon;

struct PlayerWeaponSettings {
  /// What the aim ray can hit.
  engine::LayerMask shootingLayers = engine::LayerMask::Everything();
  /// The weapon in the hands; at scene start, the weapon to start with (matched by tag).
  engine::Ref<PlayerWeapon> CurrentWeapon;
  /// The weapon slots; an empty slot holds none. Kept MaxWeaponCount long by the player.
  std::vector<engine::Ref<PlayerWeapon>> AllWeapons;
  /// Aiming positions, indexed by a weapon's gunIndexNo.
  std::vector<ScopeCamPositions> weaponsScopePositions;
  /// Parent of a weapon in the first-person scope view.
  engine::Ref<engine::Transform> ScopeHolderPos;
  /// The hand bone picked-up weapons are placed under.
  engine::Ref<engine::Transform> GunHolderParentBone;
};

}  // namespace Warden
