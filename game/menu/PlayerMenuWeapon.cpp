/*
 * When the object starts, has SelectMenuWeaponUtil pick the weapon for the PlayerBehaviour beside
 * it; without one, nothing happens.
 */
#include "game/menu/PlayerMenuWeapon.h"

#include "game/player/PlayerBehaviour.h"
#include "game/player/SelectMenuWeaponUtil.h"

namespace Warden {

void PlayerMenuWeapon::Start() {
  if (PlayerBehaviour* player = GetComponent<PlayerBehaviour>()) SelectMenuWeaponUtil(*player).SelectMenuWeapon();
}

}  // namespace Warden
