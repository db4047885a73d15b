#pragma once
// A generation-checked slot reference: stale once the tween it named was killed.
#include <cstdint>

namespace engine {

struct TweenRef {
  std::uint32_t Index = 0;
  std::uint32_t Generation = 0;  ///< 0 never names a live slot
  bool IsSequence = false;
  friend bool operator==(const TweenRef&, const TweenRef&) = default;
};

}  // namespace engine
