#pragma once
// One finger on the screen, as seen in the current frame.
#include "engine/core/Math.h"

namespace engine {

/// Where a finger is in its life during this frame.
enum class TouchPhase {
  Began,       ///< touched down this frame
  Moved,       ///< moved since the last frame
  Stationary,  ///< down, not moved since the last frame
  Ended,       ///< lifted this frame; gone next frame
  Canceled,    ///< taken away by the system this frame; gone next frame
};

struct Touch {
  /// Stable id of the finger for as long as it touches.
  int FingerId = 0;
  /// Pixels from the bottom-left corner of the window, y up.
  Vector2 Position{0};
  /// Pixels moved since the last frame (0 in the frame it began).
  Vector2 DeltaPosition{0};
  TouchPhase Phase = TouchPhase::Began;
};

}  // namespace engine
