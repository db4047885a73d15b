#include "game/core/CanvasManager.h"

namespace Corvid {

void CanvasManager::Awake() {
  for (CanvasElement* element : GetComponentsInChildren<CanvasElement>(true)) {
    // "Below" this object: an element on the manager's own object would hide the manager.
    if (element->gameObject() == gameObject()) continue;
    canvasElements.emplace_back(element);
    // Off first, so an element built active in the same template but not yet awoken (its
    // creation queued behind this manager's) awakes now, before it subscribes.
    element->gameObject()->SetActive(false);
    element->gameObject()->SetActive(true);
    element->Subscribe();
    element->_subscribed = true;
    element->gameObject()->SetActive(false);
  }
}

void CanvasManager::OnDestroy() {
  for (auto& ref : canvasElements) {
    CanvasElement* element = ref.Get();
    if (!element || !element->_subscribed) continue;
    element->_subscribed = false;
    element->EndSubscription();
  }
}

}  // namespace Corvid
