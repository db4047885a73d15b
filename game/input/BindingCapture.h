#pragma once
// Whether a key press is being taken for a new key binding. While it is, and in the frame the
// wait ends, the press belongs to the binding: the pause and back keys leave it alone, so
// Escape that gives up a wait does nothing else.
namespace Warden {

class BindingCapture {
 public:
  BindingCapture() = delete;

  /// A binding row waits for a key.
  static void Start() { _waiting = true; }
  /// The wait ended in frame `frame` (bound, given up, or the page went away).
  static void Stop(int frame) {
    if (!_waiting) return;
    _waiting = false;
    _stoppedIn = frame;
  }
  /// Whether this frame's presses belong to a binding (`frame` is the current frame).
  static bool Active(int frame) { return _waiting || _stoppedIn == frame; }

 private:
  static inline bool _waiting = false;
  static inline int _stoppedIn = -1;
};

}  // namespace Warden
