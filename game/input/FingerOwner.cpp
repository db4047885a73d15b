/*
 * Holds the first pointer id that presses and ignores other pointers until that one releases or
 * Reset runs.
 */
#include "game/input/FingerOwner.h"

namespace Warden {

bool FingerOwner::Take(const engine::PointerEventData& data) {
  if (!_pointer) _pointer = data.PointerId;
  return Holds(data);
}

bool FingerOwner::Release(const engine::PointerEventData& data) {
  if (!Holds(data)) return false;
  _pointer.reset();
  return true;
}

}  // namespace Warden
