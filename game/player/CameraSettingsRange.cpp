/*
 * Corrects an out-of-range camera setting in place and reports it; a value within the limits, ends
 * included, passes silently.
 */
#include "game/player/CameraSettingsRange.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace Warden {

void ClampCameraSetting(std::string_view record, std::string_view field, float& value, float lo, float hi) {
  const float clamped = engine::Mathf::Clamp(value, lo, hi);
  if (clamped == value) return;
  engine::Log::Error("CameraSettingsRange", fmt::format("{}: {} is {} but must lie in {}..{}; using {}", record, field,
                                                        value, lo, hi, clamped));
  // Assigned after logging, so the message still shows the rejected value.
  value = clamped;
}

}  // namespace Warden
