#pragma once
// Handle of a tween or a sequence, as the tween system hands it out.
#include "engine/tween/TweenControls.h"

namespace engine {

class Tween : public TweenControls<Tween> {
 public:
  /// A null handle: names no tween.
  Tween() = default;
  Tween(TweenSystem* system, TweenRef ref) : TweenControls(system, ref) {}
};

}  // namespace engine
