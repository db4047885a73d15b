/*
 * Starts a fresh 0.2 s tint on press and release, killing earlier sequences so two never compete.
 */
#include "game/core/ButtonColor.h"

namespace Corvid {

void ButtonColor::Awake() {
  BaseButton::Awake();
  normalColor = GetColor();
}

void ButtonColor::AnimatePress() {
  KillSequences(false);
  Sequence(Color(pressedColor, 0.2f));
}

void ButtonColor::AnimateUnpress() {
  KillSequences(false);
  Sequence(Color(normalColor, 0.2f));
}

}  // namespace Corvid
