#pragma once
// Keeps a map's dressing off everything its levels place: circles round starts, opponents, their
// stops, spawn points, pickups and vehicles, and boxes round blocks (walls excepted, which art
// may stand against).
#include <utility>
#include <vector>

#include "content/scenes/LevelFile.h"

namespace content {

class ArtClearance {
 public:
  explicit ArtClearance(const MapLayout& layout);
  /// Whether a piece of `radius` at `p` (on the ground) keeps clear of every level.
  bool Free(const engine::Vector3& p, float radius) const;

 private:
  std::vector<std::pair<engine::Vector2, float>> _circles;
  std::vector<std::pair<engine::Vector2, engine::Vector2>> _boxes;  // min, max on the ground
};

}  // namespace content
