/*
 * Frees the cursor for a panel and later puts back its earlier state.
 */
#include "game/mission/CursorRelease.h"

namespace Warden {

void CursorRelease::Hold(engine::Input& input) {
  // Without this check a second Hold would record the already freed cursor, and Restore would
  // leave it free.
  if (!_found) _found = State{input.CursorLockState(), input.CursorVisible()};
  Free(input);
}

void CursorRelease::Restore(engine::Input& input) {
  if (!_found) return;
  input.SetCursorLockState(_found->lock);
  input.SetCursorVisible(_found->visible);
  _found.reset();
}

void CursorRelease::Free(engine::Input& input) {
  input.SetCursorLockState(engine::CursorLockMode::None);
  input.SetCursorVisible(true);
}

}  // namespace Warden
