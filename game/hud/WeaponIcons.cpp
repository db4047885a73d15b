/*
 * Finds a weapon's picture by a linear search over tags. The result points into weaponIconInfos,
 * so changing that vector can invalidate it.
 */
#include "game/hud/WeaponIcons.h"

namespace Warden {

const engine::Sprite* WeaponIcons::GetIcon(std::string_view tag) const {
  for (const WeaponIconInfo& info : weaponIconInfos)
    if (info.gameObjectTag == tag) return &info.weaponIcon;
  return nullptr;
}

}  // namespace Warden
