#pragma once
// Puts a placed pickup down on what is under it, by its model rather than its root.
#include "engine/core/GameObject.h"

namespace content {

class PickupPlacement {
 public:
  PickupPlacement() = delete;
  /// Raises or lowers `pickup` so the lowest point of its shown model rests at `groundY` (world
  /// metres); a pickup that shows nothing stands with its root there. Call it before the pickup
  /// awakes (within the scene's construction): a lying weapon holds the position it awoke at.
  static void Rest(engine::GameObject& pickup, float groundY);
};

}  // namespace content
