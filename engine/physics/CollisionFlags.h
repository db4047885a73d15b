#pragma once
// Which sides of a character controller touched something during a move.
#include <cstdint>

namespace engine {

enum class CollisionFlags : std::uint8_t {
  None = 0,
  Sides = 1,  ///< a wall or a slope steeper than the slope limit
  Above = 2,  ///< a ceiling
  Below = 4,  ///< the ground
};

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
/// Whether `flags` has any of the bits of `bit`.
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags bit) {
  return (static_cast<std::uint8_t>(flags) & static_cast<std::uint8_t>(bit)) != 0;
}

}  // namespace engine
