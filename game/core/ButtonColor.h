#pragma once
// A button whose image (its text when it has no image) tints to `pressedColor` while pressed.
#include "engine/core/Math.h"
#include "game/core/BaseButton.h"

namespace Corvid {

class ButtonColor : public BaseButton {
 public:
  /// Colour while pressed (default 200/255 grey, opaque).
  engine::Color pressedColor{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1};
  /// Colour at rest; taken from the button when it is created.
  engine::Color normalColor;

  /// Takes `normalColor` from the button.
  void Awake() override;
  /// To `pressedColor` over 0.2 s.
  void AnimatePress() override;
  /// Back to `normalColor` over 0.2 s.
  void AnimateUnpress() override;
};

}  // namespace Corvid
