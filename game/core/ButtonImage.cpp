/*
 * Swaps the target's sprite on creation, press and release, all through ShowPicture, which kills
 * sequences first and skips the swap when there is no target.
 */
#include "game/core/ButtonImage.h"

namespace Corvid {

void ButtonImage::Awake() {
  BaseButton::Awake();
  ShowPicture(normalImage, "Awake");
}

void ButtonImage::ShowPicture(const engine::Sprite& sprite, const char* operation) {
  KillSequences(false);
  if (engine::Image* t = Target(operation)) t->SetSprite(sprite);
}

void ButtonImage::AnimatePress() { ShowPicture(pressedImage, "AnimatePress"); }

void ButtonImage::AnimateUnpress() { ShowPicture(normalImage, "AnimateUnpress"); }

}  // namespace Corvid
