#pragma once
// Integer keys of the preference store that index something the scene holds.
#include <string_view>

namespace Warden {

class StoredIndex {
 public:
  StoredIndex() = delete;
  /// The stored `key` (else `defaultValue`), clamped to 0..count − 1 with a warning naming the
  /// key when it lies outside; 0 when count is 0.
  static int Read(std::string_view key, int count, int defaultValue = 0);
  /// Clamps `value` read from `key` the same way.
  static int Clamp(std::string_view key, int value, int count);
};

}  // namespace Warden
