#pragma once
// Draws the predicted flight of the grenade in the hand as a line, refreshed every frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/render/LineRenderer.h"
#include "game/core/Subscriptions.h"

namespace engine {
class PhysicsWorld;
}

namespace Warden {

class PlayerGrenadeProjectile : public engine::Behaviour {
 public:
  /// Seconds between two points of the path.
  static constexpr float timeStep = 0.06f;
  /// Most points a path has when it meets no surface.
  static constexpr int MaxPoints = 200;

  /// The line drawn; found on this object when not set.
  engine::Ref<engine::LineRenderer> lineRenderer;

  /// The path from `start` with `velocity` under `gravityY`, ending at the first surface on `mask`.
  static std::vector<engine::Vector3> Path(engine::PhysicsWorld& world, const engine::Vector3& start,
                                           const engine::Vector3& velocity, float gravityY, engine::LayerMask mask);

  /// Clears the line and subscribes to the throw's start and release.
  void Awake() override;
  /// Unsubscribes.
  void OnDestroy() override;

 private:
  void OnPlayerStartGrenadeThrow();
  void OnPlayerFinishGreandeThrow();
  engine::Routine Refresh();
  void Redraw();

  engine::RoutineHandle _path;
  /// What this behaviour added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
