#pragma once
// The desktop weapon chooser: open while the choose key is held, selects by hovering and swaps
// to the hovered slot when it closes. A start request while the cursor is locked (the mission's
// opening request, not the choose key, which frees the cursor first) leaves it closed: nothing
// could be hovered, and it would cover the view until the key is first used.
#include "game/hud/WeaponChoose.h"

namespace Warden {

class WeaponChooseDesktop : public WeaponChoose {
 public:
  /// Binds the start request to OnWeaponChooseStartRequest and the finish request to Hide.
  void Subscribe() override;
  /// Shows unless the cursor is locked.
  void OnWeaponChooseStartRequest();
  /// Raises SwapWeaponRequested with the selected slot.
  void OnStartHiding() override;

 protected:
  EventList ShowEvents() const override;
  EventList HideEvents() const override;
};

}  // namespace Warden
