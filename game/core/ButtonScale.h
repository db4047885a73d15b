#pragma once
// A button whose target shrinks a little while pressed.
#include "game/core/BaseButton.h"

namespace Corvid {

class ButtonScale : public BaseButton {
 public:
  /// Target to scale 0.8 over 0.1 s.
  void AnimatePress() override;
  /// Target back to scale 1 over 0.1 s.
  void AnimateUnpress() override;
};

}  // namespace Corvid
