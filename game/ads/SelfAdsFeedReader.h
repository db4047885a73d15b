#pragma once
// Reads the cross-promotion answer into its records by field name.
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/jsonparent.h"

namespace Warden {

class SelfAdsFeedReader {
 public:
  /// Deepest nesting of objects and arrays accepted in an answer.
  static constexpr int MaxDepth = 32;

  /// The answer in `text`, read through the engine's data reader: unknown fields ignored and
  /// missing ones empty; none when the text is not a JSON object or nests deeper than MaxDepth,
  /// with `error` the reader's message. A field of the wrong type reads as empty and is named by
  /// its path in a warning.
  static std::optional<jsonparent> Parse(std::string_view text, std::string& error);
};

}  // namespace Warden
