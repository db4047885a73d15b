#pragma once
// What a weapon pickup needs of the in-game weapon chooser (the HUD's chooser implements it).

namespace Warden {

class WeaponSelectionDisplay {
 public:
  virtual ~WeaponSelectionDisplay() = default;
  /// Marks a slot's button as selected, −1 for none.
  virtual void SetSelectedButtonId(int id) = 0;
  /// Refills the buttons from the player's slots.
  virtual void UpdateButtonsInfo() = 0;
};

}  // namespace Warden
