/*
 * Previews a grenade throw by sampling its ballistic curve and handing the points to a line
 * renderer. The player's start event launches a routine that redraws every frame, and the release
 * event stops it and empties the line. Start position, velocity and layers are read from the
 * player on each redraw, so the preview follows the aim.
 */
#include "game/player/PlayerGrenadeProjectile.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Events.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

using Corvid::Events;

void PlayerGrenadeProjectile::Awake() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  if (lineRenderer) {
    lineRenderer->UseWorldSpace = true;
    lineRenderer->SetPositionCount(0);
  }
  subscriptions.Add(Events::PlayerStartGrenadeThrow, this, &PlayerGrenadeProjectile::OnPlayerStartGrenadeThrow);
  subscriptions.Add(Events::PlayerFinishGreandeThrow, this, &PlayerGrenadeProjectile::OnPlayerFinishGreandeThrow);
}

void PlayerGrenadeProjectile::OnDestroy() { subscriptions.Clear(); }

void PlayerGrenadeProjectile::OnPlayerStartGrenadeThrow() {
  // Stops a loop still running from an earlier throw, so two never redraw together.
  StopRoutine(_path);
  _path = StartRoutine(Refresh());
}

void PlayerGrenadeProjectile::OnPlayerFinishGreandeThrow() {
  // The loop must end before the line is cleared, or its next pass would draw it again.
  StopRoutine(_path);
  if (lineRenderer) lineRenderer->SetPositionCount(0);
}

engine::Routine PlayerGrenadeProjectile::Refresh() {
  for (;;) {
    Redraw();
    co_await engine::NextFrame{};
  }
}

void PlayerGrenadeProjectile::Redraw() {
  PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  if (!player || !lineRenderer) return;
  engine::Transform* from = player->grenadeSettings.GrenadePosition.Get();
  auto& world = gameObject()->GetScene()->GetService<engine::PhysicsWorld>();
  lineRenderer->SetPositions(Path(world, from ? from->Position() : player->transform()->Position(),
                                  player->GetGreandeVelocity(), world.Gravity().y,
                                  player->weaponSettings.shootingLayers));
}

std::vector<engine::Vector3> PlayerGrenadeProjectile::Path(engine::PhysicsWorld& world, const engine::Vector3& start,
                                                           const engine::Vector3& velocity, float gravityY,
                                                           engine::LayerMask mask) {
  std::vector<engine::Vector3> points{start};
  // Point 0 is the start, so sampling begins at i = 1, t = 0.06. Without a hit, 199 steps cover
  // 11.94 seconds.
  for (int i = 1; static_cast<int>(points.size()) < MaxPoints; ++i) {
    const float t = timeStep * static_cast<float>(i);
    const engine::Vector3 p = start + velocity * t + engine::Vector3(0, 0.5f * gravityY * t * t, 0);
    // Testing the whole segment from the last point catches surfaces lying between two samples.
    if (auto hit = world.Linecast(points.back(), p, mask)) {
      points.push_back(hit->Point);
      break;
    }
    points.push_back(p);
  }
  return points;
}

}  // namespace Warden
