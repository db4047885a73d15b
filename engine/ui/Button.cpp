/*
 * Pointer clicks and direct calls share one check before listeners run.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
  if (_interactable && IsActiveAndEnabled()) onClick.Raise();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace engine
