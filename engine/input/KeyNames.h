#pragma once
// The text names of keys, as key settings and scripts write them ("a", "left shift", "f1").
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

class KeyNames {
 public:
  /// The key called `name` (lower case, e.g. "space", "left ctrl", "[3]" for keypad 3), or nothing.
  static std::optional<KeyCode> Find(std::string_view name);
  /// The name of `key`; "" for None and Count.
  static std::string_view NameOf(KeyCode key);
};

}  // namespace engine
