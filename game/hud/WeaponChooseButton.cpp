/*
 * Draws one weapon button and reports the pointer to its owner. SetWeaponIcon compares buttonID
 * with the selected slot to pick the background, so buttonID must be set before that call; pointer
 * events then hand the same buttonID to the listeners.
 */
#include "game/hud/WeaponChooseButton.h"

namespace Warden {

void WeaponChooseButton::Awake() { buttonImage = GetComponent<engine::Image>(); }

void WeaponChooseButton::SetInfo(const std::string& text, const std::string& name) {
  if (textInfo) textInfo->SetText(text);
  if (textName) textName->SetText(name);
}

void WeaponChooseButton::SetWeaponIcon(const engine::Sprite* picture, int selectedId) {
  if (engine::Image* image = imageWeapon.Get()) {
    // A null picture clears the sprite as well as the alpha, so a button that becomes empty does
    // not keep the last weapon's picture. Only alpha is changed; the image's tint is kept.
    image->SetSprite(picture ? *picture : engine::Sprite{});
    engine::Color c = image->GetColor();
    c.a = picture ? 1.0f : 0.0f;
    image->SetColor(c);
  }
  // −1 is "no button under the pointer", not a selection of the empty buttons.
  SetBackground(selectedId >= 0 && buttonID == selectedId ? spriteButtonSelected : spriteButton);
}

void WeaponChooseButton::SetBackground(const engine::Sprite& sprite) {
  if (buttonImage) buttonImage->SetSprite(sprite);
}

void WeaponChooseButton::OnPointerEnter(const engine::PointerEventData&) {
  SetBackground(spriteButton);
  onSelected.Raise(buttonID);
}

void WeaponChooseButton::OnPointerExit(const engine::PointerEventData&) {
  SetBackground(spriteButton);
  onDeselected.Raise(buttonID);
}

}  // namespace Warden
