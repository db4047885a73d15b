#include "engine/core/Routine.h"

namespace engine {

Routine::Handle Routine::Innermost(Handle root) {
  Handle h = root;
  while (h.promise().child) h = h.promise().child;
  return h;
}

bool Routine::Step(Handle root) {
  // Resume the innermost routine; when a nested one ends, its parent continues at once.
  Handle h = Innermost(root);
  h.resume();
  while (h.done()) {
    if (h == root) return false;
    Handle parent = root;
    while (parent.promise().child != h) parent = parent.promise().child;
    parent.resume();
    h = Innermost(root);
  }
  return !root.done();
}

}  // namespace engine
