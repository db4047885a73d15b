/*
 * Rounds the time left up, so the countdown shows 1 until it has fully run out.
 */
#include "engine/ads/AdPlayback.h"

#include <cmath>

namespace engine {

int AdPlayback::CountdownSeconds() const { return static_cast<int>(std::ceil(Remaining())); }

}  // namespace engine
