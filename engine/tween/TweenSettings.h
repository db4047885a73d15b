#pragma once
// How the tween system is sized and what new tweens start with.
#include "engine/tween/Easing.h"

namespace engine {

struct TweenSettings {
  /// Tweens preallocated; more still work but log a warning once.
  int TweenCapacity = 500;
  /// Sequences preallocated; more still work but log a warning once.
  int SequenceCapacity = 100;
  /// Ease of every new tween unless it sets its own.
  Ease DefaultEase = Ease::OutQuad;
  /// Whether warnings (pool growth, endless loops inside a sequence) reach the log; errors always do.
  bool LogWarnings = true;
};

}  // namespace engine
