/*
 * Answers whether an opponent sees or hears the player. The sight line and the view cone each
 * store their answer with the frame number it was computed in, and repeated questions in that
 * frame return it. Hearing is a plain distance comparison and stores nothing. The caches know only
 * the frame, not the arguments, so each opponent needs its own instance.
 */
#include "game/opponents/PlayerPerception.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

bool PlayerPerception::IsPlayerNoticedByRaycast(const PlayerBehaviour* player, const engine::Vector3& eye,
                                                engine::LayerMask layers, engine::PhysicsWorld& world, int frame) {
  // A missing player does not stamp the frame, so a call later in the same frame that does pass
  // one still casts the line.
  if (cachedRaycastFrame == frame || !player) return cachedIsPlayerRaycasted;
  cachedRaycastFrame = frame;
  cachedIsPlayerRaycasted = false;
  // Aims 1 unit above the player's origin, so low cover at the feet does not block the view.
  playerPos = player->transform()->Position() + engine::Vector3(0, 1, 0);
  visionPos = eye;
  std::optional<engine::RaycastHit> hit = world.Linecast(visionPos, playerPos, layers);
  // A miss stores an empty hit, so the previous frame's collider is not kept.
  playerRaycastHit = hit.value_or(engine::RaycastHit{});
  cachedIsPlayerRaycasted = hit && BelongsToPlayer(*hit, *player);
  return cachedIsPlayerRaycasted;
}

bool PlayerPerception::BelongsToPlayer(const engine::RaycastHit& hit, const PlayerBehaviour& player) {
  if (!hit.Collider) return false;
  // Looks up through the parents, since the line may strike a child collider of the player.
  if (hit.Collider->GetComponentInParent<PlayerBehaviour>()) return true;
  if (!player.IsDrivingVehicle || !player.DrivingVehicle) return false;
  const engine::Transform* vehicle = player.DrivingVehicle->transform();
  // Climbs from the struck part to the root, so a door or wheel counts as the vehicle however deep
  // it is nested.
  for (const engine::Transform* t = hit.Collider->transform(); t; t = t->Parent())
    if (t == vehicle) return true;
  return false;
}

bool PlayerPerception::IsPlayerInFieldOfView(const engine::Transform& self, const PlayerBehaviour& player, float fov,
                                             int frame) {
  if (cachedFOVFrame == frame) return cachedIsPlayerInFOV;
  cachedFOVFrame = frame;
  const engine::Vector3 toPlayer = player.transform()->Position() - self.Position();
  // The limit applies to either side of forward: a fov of 60 accepts 60 degrees left or right, 120
  // in total.
  cachedIsPlayerInFOV = engine::Mathf::Angle(self.Forward(), toPlayer) <= fov;
  return cachedIsPlayerInFOV;
}

bool PlayerPerception::IsPlayerNoiseDetected(const PlayerBehaviour* player, const engine::Vector3& position) {
  // Strictly greater, so a noise of 10 is not heard at a distance of exactly 10, and a noise of 0
  // is never heard.
  return player && player->Noise() > glm::distance(position, player->transform()->Position());
}

}  // namespace Warden
