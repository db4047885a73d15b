#pragma once
// The table from a weapon's object tag to its picture in the weapon chooser.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Warden {

/// One entry: the picture of the weapons tagged `gameObjectTag`.
struct WeaponIconInfo {
  engine::Sprite weaponIcon;
  std::string gameObjectTag;
};

class WeaponIcons {
 public:
  /// The entries, looked up in order.
  std::vector<WeaponIconInfo> weaponIconInfos;

  /// The picture of the first entry tagged `tag`, or null.
  const engine::Sprite* GetIcon(std::string_view tag) const;
};

}  // namespace Warden
