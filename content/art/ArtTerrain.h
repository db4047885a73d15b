#pragma once
// The land round a map's field: a height field that lies just under the ground where the levels
// are fought and rises beyond it into the map's own shapes (dunes, snowy hills), so the flat
// ground's edge never shows.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace content {

/// Where the levels are fought (x, z); the land rises beyond it.
struct ArtField {
  engine::Vector2 min{-50, -26}, max{50, 84};
};

class ArtTerrain {
 public:
  ArtTerrain() = delete;
  /// Places the land called `name` under `ground`, over 480 m square round the field: 0 up to the
  /// field's edge, `shape(x, z)` (world metres) in full from 25 m beyond it. It casts no shadow.
  static void Surround(engine::GameObject& ground, const std::string& name, const ArtField& field,
                       const std::function<float(float x, float z)>& shape,
                       const std::shared_ptr<engine::Material>& material);
};

}  // namespace content
