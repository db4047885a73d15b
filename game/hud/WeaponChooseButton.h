#pragma once
// One button of the weapon chooser: the weapon's picture, ammunition total and name, and which
// slot it stands for; tells its chooser when the pointer enters and leaves it.
#include "engine/core/Behaviour.h"
#include "engine/core/Notification.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Warden {

class WeaponChooseButton : public engine::Behaviour,
                           public engine::IPointerEnterHandler,
                           public engine::IPointerExitHandler {
 public:
  /// Slot index the button stands for, −1 for an empty button.
  int buttonID = -1;
  /// Button background, normal and selected.
  engine::Sprite spriteButton, spriteButtonSelected;
  /// The weapon picture.
  engine::Ref<engine::Image> imageWeapon;
  /// The ammunition total and the weapon name.
  engine::Ref<engine::Text> textInfo, textName;
  /// Told buttonID when the pointer enters / leaves.
  engine::Notification<int> onSelected, onDeselected;
  /// The button's own image, found when created.
  engine::Ref<engine::Image> buttonImage;

  /// Finds buttonImage.
  void Awake() override;
  /// Sets the two texts.
  void SetInfo(const std::string& text, const std::string& name);
  /// Shows `picture` (opaque, or transparent when null) and the selected background when
  /// buttonID equals `selectedId` and that is a slot (not −1).
  void SetWeaponIcon(const engine::Sprite* picture, int selectedId);
  /// Normal background, then onSelected.
  void OnPointerEnter(const engine::PointerEventData& data) override;
  /// Normal background, then onDeselected.
  void OnPointerExit(const engine::PointerEventData& data) override;

 protected:
  /// Shows `sprite` as the background.
  void SetBackground(const engine::Sprite& sprite);
};

}  // namespace Warden
