#pragma once
// What a person knows of the opponents: one seen on the screen is reacted to 200–300 ms after it
// appears, one out of sight is remembered where it was last seen for a while and then forgotten
// (the radar still shows where it is).
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Warden {

class HumanSight {
 public:
  /// Seconds from an opponent appearing to the bot acting on it.
  static constexpr double MinReaction = 0.2, MaxReaction = 0.3;
  /// An opponent out of sight this long is forgotten, seconds.
  static constexpr double ForgetSeconds = 4;
  /// Out of sight this long and its coming back is a new appearance (with a new reaction), seconds.
  static constexpr double ReappearSeconds = 0.5;

  /// What the bot knows of one opponent this frame.
  struct Known {
    /// On the screen, and the bot has reacted to it.
    bool seen = false;
    /// Where it was last seen (now, if seen), while it is remembered.
    std::optional<engine::Vector3> lastSeen;
  };

  /// `seed`: of the reaction times.
  explicit HumanSight(std::uint32_t seed) : _random(seed) {}

  /// Records whether `opponent` is on the screen at `now` (seconds), seen at `point`, and answers
  /// what the bot knows of it.
  Known Look(engine::Transform& opponent, bool onScreen, const engine::Vector3& point, double now);

 private:
  struct Memory {
    engine::Ref<engine::Transform> opponent;
    double reactAt = 0;
    double lastSeen = -1e9;
    engine::Vector3 point{0};
  };
  Memory& Find(engine::Transform& opponent);

  std::mt19937 _random;
  std::vector<Memory> _memory;
};

}  // namespace Warden
