#pragma once
// The few UTF-8 facts text editing and rich text need: where characters start and how many there are.
#include <cstddef>
#include <string_view>

namespace engine {

class Utf8 {
 public:
  /// Byte length of the well-formed character starting at `i`, or 0 if the bytes there are not one.
  static std::size_t CharLength(std::string_view s, std::size_t i);
  /// Number of characters; each malformed byte counts as one.
  static int Length(std::string_view s);
  /// Byte offset where the last character starts (0 for an empty string).
  static std::size_t LastCharStart(std::string_view s);
  /// Byte length of the first `count` characters (the whole string if shorter).
  static std::size_t PrefixBytes(std::string_view s, int count);
};

}  // namespace engine
