#pragma once
// The in-game weapon chooser: two buttons filled from the player's weapon slots (the menu's
// weapon first, then the next gun carried), and the slot of the button under the pointer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/hud/WeaponChooseButton.h"
#include "game/hud/WeaponIcons.h"
#include "game/mission/MissionPanel.h"
#include "game/opponents/WeaponSelectionDisplay.h"

namespace Warden {

class PlayerWeapon;

class WeaponChoose : public MissionPanel, public WeaponSelectionDisplay {
 public:
  /// The two buttons, index 0 and 1.
  std::vector<engine::Ref<WeaponChooseButton>> buttons;
  /// The tag-to-picture table.
  std::shared_ptr<const WeaponIcons> weaponIcons;
  /// Slot index of the button under the pointer, −1 when none.
  int selectedButtonId = -1;

  /// Binds the shows and hides, and every button's selection callbacks.
  void Subscribe() override;
  void Unsubscribe() override;
  /// Nothing selected; fills the buttons.
  void OnStartShowing() override;
  /// The pointer entered the button standing for `id`.
  void OnButtonSelected(int id);
  /// The pointer left a button.
  void OnButtonDeselected(int id);
  /// Fills the buttons from the player's slots; an empty saved weapon tag changes nothing.
  void UpdateButtonsInfo() override;
  /// A picked-up weapon marks its slot's button (−1: none).
  void SetSelectedButtonId(int id) override { selectedButtonId = id; }

 protected:
  /// The two callback subscriptions made on one button.
  struct ButtonSubscription {
    engine::Ref<WeaponChooseButton> button;
    std::uint64_t first, second;
  };

 private:
  void Fill(WeaponChooseButton& button, const PlayerWeapon* weapon);

  std::vector<ButtonSubscription> _subscriptions;
};

}  // namespace Warden
