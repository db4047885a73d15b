/*
 * Turns the saved weapon tag into a slot index and asks the player to switch to it; without a
 * saved tag or a matching slot the weapon in the hands stays.
 */
#include "game/player/SelectMenuWeaponUtil.h"

#include "game/mission/SaveLoad.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerWeapon.h"

namespace Warden {

void SelectMenuWeaponUtil::SelectMenuWeapon() {
  const std::string tag = SaveLoad::WeaponTag();
  if (tag.empty()) return;
  const auto& slots = _player.weaponSettings.AllWeapons;
  for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
    const PlayerWeapon* weapon = slots[i].Get();
    if (!weapon || weapon->gameObject()->Tag() != tag) continue;
    if (weapon != _player.CurrentWeaponBehaviour()) _player.SetCurrentWeapon(i);
    return;
  }
}

}  // namespace Warden
