#pragma once
// Which pointer holds an on-screen control: the first to press it, until that one lets go. Other
// fingers that press, drag or lift on the control meanwhile are not its to hear, so a thumb
// resting on the stick is not thrown off by a second finger landing beside it.
#include <optional>

#include "engine/ui/PointerEventData.h"

namespace Warden {

class FingerOwner {
 public:
  /// Takes the control for `data`'s pointer when it is free; whether that pointer now holds it.
  bool Take(const engine::PointerEventData& data);
  /// Whether `data` comes from the pointer that holds the control.
  bool Holds(const engine::PointerEventData& data) const { return _pointer == data.PointerId; }
  /// Lets go when `data` comes from the holder; whether it did.
  bool Release(const engine::PointerEventData& data);
  /// Free again, whoever held it (the control was hidden, so its release never arrives).
  void Reset() { _pointer.reset(); }
  /// Whether some pointer holds the control.
  bool IsHeld() const { return _pointer.has_value(); }

 private:
  std::optional<int> _pointer;
};

}  // namespace Warden
