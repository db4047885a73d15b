#pragma once
// The range check the camera's settings records share.
#include <string_view>

namespace Warden {

/// Clamps `value` into lo..hi; if it was outside, logs an error naming `record`.`field`.
void ClampCameraSetting(std::string_view record, std::string_view field, float& value, float lo, float hi);

}  // namespace Warden
