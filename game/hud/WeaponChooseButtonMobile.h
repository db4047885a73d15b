#pragma once
// A weapon-bar button for touch: a tap asks for a swap, a hold of one second asks for a drop;
// it acts once per enable.
#include "engine/core/Notification.h"
#include "engine/ui/PointerHandlers.h"
#include "game/hud/WeaponChooseButton.h"

namespace Warden {

class WeaponChooseButtonMobile : public WeaponChooseButton, public engine::IPointerClickHandler {
 public:
  /// Seconds of holding that drop the weapon (scaled time).
  static constexpr float timeToDrop = 1;

  /// Seconds held so far.
  float pressedTime = 0;
  /// A pointer is on the button.
  bool isPressed = false;
  /// The button already acted since it was enabled.
  bool isUsed = false;
  /// A tap / a full hold.
  engine::Notification<> requestWeaponSwap, requestWeaponDrop;

  /// Resets the press state and the background.
  void OnEnable() override;
  /// Counts the hold; at timeToDrop asks for the drop.
  void Update() override;
  /// As the base, then pressed.
  void OnPointerEnter(const engine::PointerEventData& data) override;
  /// As the base, then released and the hold forgotten.
  void OnPointerExit(const engine::PointerEventData& data) override;
  /// A tap: asks for the swap unless the button already acted or the press began before it was enabled.
  void OnPointerClick(const engine::PointerEventData& data) override;
};

}  // namespace Warden
