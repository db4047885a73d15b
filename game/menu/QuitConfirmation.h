#pragma once
// Asks before the game closes: the back key on the menu's first screen opens it instead of
// quitting at once. Its card is a plain parent, so more can be placed on it (a promotion slot).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/CanvasElement.h"

namespace Warden {

class QuitConfirmation : public Corvid::CanvasElement {
 public:
  /// The card holding the question and the two buttons.
  engine::Ref<engine::GameObject> card;

  /// Shows the question (the panel sound plays).
  void Open();
  /// Yes: closes the game.
  void OnQuit();
  /// No, or the back key again: the question goes away and the menu stays.
  void OnStay();
  /// Whether the question is on screen.
  bool IsOpen() const;
};

}  // namespace Warden
