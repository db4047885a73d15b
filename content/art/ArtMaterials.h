#pragma once
// The few materials the map art shares, so its meshes batch together: colour from the vertices,
// lit; and light-giving ones for lit windows, lamp heads and signs at night.
#include <memory>

#include "engine/procedural/SurfaceGenerator.h"
#include "engine/render/Material.h"

namespace engine {
class Engine;
}

namespace content {

class ArtMaterials {
 public:
  ArtMaterials() = delete;
  /// White and lit: the vertex colours show as they are.
  static const std::shared_ptr<engine::Material>& Painted();
  /// A generated surface tinted `tint`, textured along the world axes `tiling` repeats a metre;
  /// one per engine (its textures come from the engine's cache).
  static std::shared_ptr<engine::Material> Textured(engine::Engine& e, engine::SurfaceKind kind,
                                                    const engine::Color& tint, float tiling);
  /// Concrete paving slabs, textured along the world axes so any size takes the same slabs; one
  /// per engine (its textures come from the engine's cache).
  static std::shared_ptr<engine::Material> Paving(engine::Engine& e);
  /// Warm light from a window at night.
  static const std::shared_ptr<engine::Material>& LitWindow();
  /// The glow of a street lamp's head, bright enough to bloom.
  static const std::shared_ptr<engine::Material>& LampGlow();
};

}  // namespace content
