#pragma once
// Scrolls the main texture of its object's renderer sideways (water, belts, clouds), in game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

namespace Warden {

class MoveTexture : public engine::Behaviour {
 public:
  /// Texture widths per second along the horizontal texture axis.
  float scrollSpeed = 0.5f;
  /// The renderer on the same object, found at start.
  engine::Ref<engine::MeshRenderer> rend;

  void Start() override;
  /// Offset = (game time × scrollSpeed, 0), set absolutely each frame.
  void Update() override;
};

}  // namespace Warden
