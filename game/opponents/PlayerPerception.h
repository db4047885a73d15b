#pragma once
// An opponent's senses for the one player: the line of sight and the view cone, each worked out
// at most once per frame (several predicates ask in one state update), and hearing.
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class PhysicsWorld;
class Transform;
}  // namespace engine

namespace Warden {

class PlayerBehaviour;

class PlayerPerception {
 public:
  bool cachedIsPlayerRaycasted = false;  ///< line of sight of frame cachedRaycastFrame
  int cachedRaycastFrame = -1;
  engine::RaycastHit playerRaycastHit;  ///< what the last line hit (Collider may be stale)
  engine::Vector3 playerPos{0};         ///< target point of the last line
  engine::Vector3 visionPos{0};         ///< eye point of the last line
  bool cachedIsPlayerInFOV = false;     ///< view cone of frame cachedFOVFrame
  int cachedFOVFrame = -1;

  /// Whether a line from `eye` to the player's chest (position + 1 up) on `layers` first hits the
  /// player, or the vehicle the player drives. Without a player the last answer stands.
  bool IsPlayerNoticedByRaycast(const PlayerBehaviour* player, const engine::Vector3& eye, engine::LayerMask layers,
                                engine::PhysicsWorld& world, int frame);
  /// Whether the 3D angle between `self`'s forward and the player is at most `fov` degrees.
  bool IsPlayerInFieldOfView(const engine::Transform& self, const PlayerBehaviour& player, float fov, int frame);
  /// Whether the player's noise radius is strictly greater than its distance from `position`.
  static bool IsPlayerNoiseDetected(const PlayerBehaviour* player, const engine::Vector3& position);

 private:
  static bool BelongsToPlayer(const engine::RaycastHit& hit, const PlayerBehaviour& player);
};

}  // namespace Warden
