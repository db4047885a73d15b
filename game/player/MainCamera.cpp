/*
 * Picks the scene's camera and turns a screen pixel into a world direction through it. Find()
 * falls back to a search by type when the tagged object is absent or has no camera.
 */
#include "game/player/MainCamera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace Warden {

engine::Camera* MainCamera::Find(const engine::Engine& engine) {
  if (engine::GameObject* tagged = engine.FindWithTag(Tag))
    if (auto* camera = tagged->GetComponent<engine::Camera>()) return camera;
  return engine.FindObjectOfType<engine::Camera>();
}

engine::Vector3 MainCamera::DirectionThrough(const engine::Camera& camera, const engine::Vector2& pixel,
                                             const engine::Vector2& screen) {
  const float halfHeight = std::tan(camera.FieldOfView * 0.5f * engine::Mathf::Deg2Rad);
  const float aspect = screen.y > 0 ? screen.x / screen.y : 1.0f;
  const float u = screen.x > 0 ? pixel.x / screen.x : 0.5f;
  const float v = screen.y > 0 ? pixel.y / screen.y : 0.5f;
  // A point on the plane one unit ahead: with a 90 degree field of view halfHeight is 1, so the
  // top centre pixel gives (0, 1, 1).
  const engine::Vector3 local((2 * u - 1) * halfHeight * aspect, (2 * v - 1) * halfHeight, 1);
  return glm::normalize(camera.transform()->Rotation() * local);
}

}  // namespace Warden
