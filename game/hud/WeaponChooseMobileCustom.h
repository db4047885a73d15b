#pragma once
// The touch weapon bar of scenes that lay it out their own way; it behaves as WeaponChooseMobile.
#include "game/hud/WeaponChooseMobile.h"

namespace Warden {

class WeaponChooseMobileCustom : public WeaponChooseMobile {};

}  // namespace Warden
