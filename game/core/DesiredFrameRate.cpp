/*
 * Hands the configured frame rate to the clock on creation.
 */
#include "game/core/DesiredFrameRate.h"

#include "engine/core/Time.h"

namespace Corvid {

void DesiredFrameRate::Awake() { GetTime().SetTargetFrameRate(frameRate); }

}  // namespace Corvid
