#pragma once
// The handful of shapes the map art is composed of, added to a model in place and coloured, so a
// building or a prop is one mesh (one draw with everything else of its material).
#include "engine/procedural/ModelBuilder.h"

namespace content {

class ArtShapes {
 public:
  ArtShapes() = delete;
  /// A block of `size` centred on `centre`, turned `yaw` degrees about +Y.
  static void Block(engine::ModelBuilder& model, const engine::Vector3& centre, const engine::Vector3& size,
                    const engine::Color& color, float yaw = 0);
  /// A flat rectangle of `size` (across, up) centred on `centre`, facing -z turned `yaw` degrees
  /// about +Y: details on a wall seen only from the front (panes, frames, posters).
  static void Panel(engine::ModelBuilder& model, const engine::Vector3& centre, const engine::Vector2& size,
                    const engine::Color& color, float yaw = 0);
  /// An upright cylinder of `height` and `radius` standing on `base`.
  static void Post(engine::ModelBuilder& model, const engine::Vector3& base, float height, float radius,
                   const engine::Color& color, int segments = 8);
  /// A ball of `radius` at `centre`, squashed or stretched by `scale`.
  static void Ball(engine::ModelBuilder& model, const engine::Vector3& centre, float radius, const engine::Color& color,
                   const engine::Vector3& scale = engine::Vector3(1));
  /// A wheel of `radius` and `width` at `centre`, its axle along x.
  static void Wheel(engine::ModelBuilder& model, const engine::Vector3& centre, float radius, float width);
  /// `c` with its red, green and blue multiplied by `f`.
  static engine::Color Shade(const engine::Color& c, float f);
};

}  // namespace content
