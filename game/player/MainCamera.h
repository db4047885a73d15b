#pragma once
// The scene's main camera (tagged "MainCamera", else the first active camera) and rays through it.
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace Warden {

class MainCamera {
 public:
  MainCamera() = delete;

  /// Tag the main camera's object carries.
  static constexpr const char* Tag = "MainCamera";

  /// The main camera, or null when the scene has none.
  static engine::Camera* Find(const engine::Engine& engine);
  /// Unit world direction from `camera` through screen pixel `pixel` (y up) of a `screen`-sized view.
  static engine::Vector3 DirectionThrough(const engine::Camera& camera, const engine::Vector2& pixel,
                                          const engine::Vector2& screen);
};

}  // namespace Warden
