/*
 * Advances the scaled and unscaled clocks by the real seconds of one frame.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::BeginFrame(float realSeconds) {
  if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
  _unscaledDeltaTime = realSeconds;
  // The cap comes before the scale: 1 s at scale 2 gives about 0.67 s.
  _deltaTime = std::min(realSeconds, _maximumDeltaTime) * _timeScale;
  _elapsed += _deltaTime;
  _unscaledElapsed += realSeconds;
  ++_frameCount;
}

}  // namespace engine
