/*
 * Turns pointer events into at most one request per enable: a hold timed in Update raises the
 * drop, a click raises the swap, and isUsed closes both paths after the first.
 */
#include "game/hud/WeaponChooseButtonMobile.h"

#include "engine/core/Time.h"

namespace Warden {

void WeaponChooseButtonMobile::OnEnable() {
  pressedTime = 0;
  isPressed = isUsed = false;
  SetBackground(spriteButton);
}

void WeaponChooseButtonMobile::Update() {
  if (!isPressed || isUsed) return;
  // Adds up frame times: at 0.25 s a frame, the fourth frame reaches timeToDrop.
  pressedTime += GetTime().DeltaTime();
  if (pressedTime < timeToDrop) return;
  requestWeaponDrop.Raise();
  isUsed = true;
}

void WeaponChooseButtonMobile::OnPointerEnter(const engine::PointerEventData& data) {
  WeaponChooseButton::OnPointerEnter(data);
  isPressed = true;
}

void WeaponChooseButtonMobile::OnPointerExit(const engine::PointerEventData& data) {
  WeaponChooseButton::OnPointerExit(data);
  // Leaving forgets a partial hold but not isUsed, so coming back after an action does nothing
  // until the next enable.
  isPressed = false;
  pressedTime = 0;
}

void WeaponChooseButtonMobile::OnPointerClick(const engine::PointerEventData&) {
  // A finger still down from before the bar was last hidden pressed another showing's button.
  if (isUsed || !isPressed) return;
  isUsed = true;
  requestWeaponSwap.Raise();
}

}  // namespace Warden
