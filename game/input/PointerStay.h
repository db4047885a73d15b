#pragma once
// Turns a held button into a per-frame action (the fire button).
#include "engine/core/Behaviour.h"
#include "engine/core/Notification.h"
#include "engine/ui/PointerHandlers.h"
#include "game/input/FingerOwner.h"

namespace Warden {

class PointerStay : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  /// Runs every frame while a pointer holds the button.
  engine::Notification<> pointerStayEvent;

  /// Held.
  void OnPointerDown(const engine::PointerEventData& data) override;
  /// Let go.
  void OnPointerUp(const engine::PointerEventData& data) override;
  /// A hidden button holds nothing (its release never arrives).
  void OnDisable() override;
  /// Runs pointerStayEvent while held.
  void Update() override;
  /// Whether a pointer holds the button.
  bool IsPointerStay() const { return _isPointerStay; }

 private:
  bool _isPointerStay = false;
  /// The finger holding the button; another one tapping it meanwhile does not let it go.
  FingerOwner _finger;
};

}  // namespace Warden
