#pragma once
// A button whose target swaps to another picture while pressed.
#include "engine/ui/Sprite.h"
#include "game/core/BaseButton.h"

namespace Corvid {

class ButtonImage : public BaseButton {
 public:
  /// Picture at rest.
  engine::Sprite normalImage;
  /// Picture while pressed.
  engine::Sprite pressedImage;

  /// Also shows `normalImage` on the target.
  void Awake() override;
  /// The target shows `pressedImage` at once.
  void AnimatePress() override;
  /// The target shows `normalImage` at once.
  void AnimateUnpress() override;

 private:
  void ShowPicture(const engine::Sprite& sprite, const char* operation);
};

}  // namespace Corvid
