#pragma once
// The desktop weapon chooser: open while the choose key is held, selects by hovering and swaps
// to the hovered slot when it closes.
#include "game/hud/WeaponChoose.h"

namespace Warden {

class WeaponChooseDesktop : public WeaponChoose {
 public:
  /// Raises SwapWeaponRequested with the selected slot.
  void OnStartHiding() override;

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
