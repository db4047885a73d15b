#pragma once
// The steps soldier and zombie health bars share: facing the player upright and showing HP.
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Warden {

class OpponentHealthBar {
 public:
  OpponentHealthBar() = delete;
  /// HP a full bar shows.
  static constexpr float FullHP = 100;
  /// Turns `holder` to face `player`, keeping only the turn about the vertical axis.
  static void FacePlayer(engine::GameObject* holder, const engine::GameObject* player);
  /// Fill = hp / 100 (the image clamps it to 0..1).
  static void ShowHP(engine::Image* fillImage, float hp);
};

}  // namespace Warden
