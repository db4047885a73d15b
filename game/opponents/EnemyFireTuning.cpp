/*
 * Rescales a soldier's weapon timing when EnemyCreated announces it, while this behaviour is
 * enabled.
 */
#include "game/opponents/EnemyFireTuning.h"

#include <algorithm>

#include "game/core/Events.h"
#include "game/core/Handler.h"
#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyWeapon.h"

namespace Warden {

using Corvid::Events;
using Corvid::Handler;

void EnemyFireTuning::OnEnable() {
  // A second subscription would apply both factors twice.
  if (subscriptions.Count() > 0) return;
  subscriptions.Add(Events::EnemyCreated, this, &EnemyFireTuning::OnEnemyCreated);
}

void EnemyFireTuning::OnDisable() { subscriptions.Clear(); }

void EnemyFireTuning::OnEnemyCreated(EnemyBehaviour* enemy) {
  if (!enemy) return;
  EnemyWeapon* weapon = enemy->WeaponSettings.Weapon.Get();
  if (!weapon) return;
  weapon->ShootFrequency *= intervalScale;
  // Clamped against the interval scaled above: an interval of 2 scaled by 0.5 gives 1, so a freeze
  // of 1.5 becomes 1.
  float& freeze = enemy->WeaponSettings.TimeBeforeShot;
  freeze = std::clamp(freeze * aimFreezeScale, 0.0f, weapon->ShootFrequency);
}

}  // namespace Warden
