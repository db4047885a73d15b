/*
 * Turns a health bar toward the player and fills it in proportion to the hit points.
 */
#include "game/opponents/OpponentHealthBar.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/CustomExtensions.h"

namespace Warden {

void OpponentHealthBar::FacePlayer(engine::GameObject* holder, const engine::GameObject* player) {
  if (!holder || !player) return;
  holder->transform()->LookAt(player->transform()->Position());
  // LookAt also tilts the holder when the player stands higher or lower; this takes the tilt out.
  Corvid::CustomExtensions::AnulateRotationExceptY(*holder->transform());
}

void OpponentHealthBar::ShowHP(engine::Image* fillImage, float hp) {
  // With FullHP at 100, 60 hit points give a fill of 0.6.
  if (fillImage) fillImage->SetFillAmount(hp / FullHP);
}

}  // namespace Warden
