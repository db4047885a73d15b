#pragma once
// A clickable element: runs its click listeners when clicked while interactable.
#include "engine/core/Behaviour.h"
#include "engine/core/Notification.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Button : public Behaviour, public IPointerClickHandler {
 public:
  /// Listeners run on each click, in the order they subscribed.
  Notification<> onClick;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Clicks the button as a pointer would (nothing while not interactable or inactive).
  void Click();
  /// A pointer click: same as Click().
  void OnPointerClick(const PointerEventData& data) override;

 private:
  bool _interactable = true;
};

}  // namespace engine
