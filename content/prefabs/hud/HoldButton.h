#pragma once
// A touch button that reports its press and its release (grenade, run, pedals, brake), with a
// darker tint while held.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandlers.h"
#include "game/input/FingerOwner.h"

namespace content {

class HoldButton : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  /// Run when a pointer goes down on the button / when it goes up again.
  std::function<void()> onDown, onUp;

  /// Tints the button's image and runs onDown.
  void OnPointerDown(const engine::PointerEventData& data) override;
  /// Restores the tint and runs onUp.
  void OnPointerUp(const engine::PointerEventData& data) override;
  /// A button hidden while held is released (its pointer-up never arrives).
  void OnDisable() override;

 private:
  void Release();

  /// The finger holding the button; another one tapping it meanwhile does not let it go.
  Warden::FingerOwner _finger;
  engine::Color _normal{1, 1, 1, 1};
};

}  // namespace content
