#pragma once
// A generation-checked slot reference: stale once the tween it named was killed.
#include <cstdint>

namespace engine {

struct TweenRef {
  std::uint32_t Index = 0;       ///< slot in its pool
  std::uint32_t Generation = 0;  ///< 0 never names a live slot
  bool IsSequence = false;       ///< which pool
  friend bool operator==(const TweenRef&, const TweenRef&) = default;
};

}  // namespace engine
