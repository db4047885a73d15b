#pragma once
// The few materials the map art shares, so its meshes batch together: colour from the vertices,
// lit; and light-giving ones for lit windows, lamp heads and signs at night.
#include <memory>

#include "engine/render/Material.h"

namespace content {

class ArtMaterials {
 public:
  ArtMaterials() = delete;
  /// White and lit: the vertex colours show as they are.
  static const std::shared_ptr<engine::Material>& Painted();
  /// Warm light from a window at night.
  static const std::shared_ptr<engine::Material>& LitWindow();
  /// The glow of a street lamp's head, bright enough to bloom.
  static const std::shared_ptr<engine::Material>& LampGlow();
};

}  // namespace content
