#pragma once
// The handful of shapes the map art is composed of, added to a model in place and coloured, so a
// building or a prop is one mesh (one draw with everything else of its material).
#include "engine/procedural/ModelBuilder.h"

namespace content {

/// A block's size seen as a prop built along its long side: length, width, height, and whether
/// that side runs along z.
struct PropFootprint {
  explicit PropFootprint(const engine::Vector3& size)
      : alongZ(size.z > size.x), l(alongZ ? size.z : size.x), w(alongZ ? size.x : size.z), h(size.y) {}
  bool alongZ;
  float l, w, h;
};

class ArtShapes {
 public:
  ArtShapes() = delete;
  /// A block of `size` centred on `centre`, turned `yaw` degrees about +Y.
  static void Block(engine::ModelBuilder& model, const engine::Vector3& centre, const engine::Vector3& size,
                    const engine::Color& color, float yaw = 0);
  /// As above, turned by `rotation` (leaning planks, tent sides, fronds).
  static void Block(engine::ModelBuilder& model, const engine::Vector3& centre, const engine::Vector3& size,
                    const engine::Color& color, const engine::Quaternion& rotation);
  /// A flat rectangle of `size` (across, up) centred on `centre`, facing -z turned `yaw` degrees
  /// about +Y: details on a wall seen only from the front (panes, frames, posters).
  static void Panel(engine::ModelBuilder& model, const engine::Vector3& centre, const engine::Vector2& size,
                    const engine::Color& color, float yaw = 0);
  /// The point `across` and `up` on the face `out` from the centre that faces -z turned `yaw`
  /// degrees about +Y, where Panel puts a detail facing that way.
  static engine::Vector3 OnFace(float yaw, float across, float up, float out);
  /// An upright cylinder of `height` and `radius` standing on `base`.
  static void Post(engine::ModelBuilder& model, const engine::Vector3& base, float height, float radius,
                   const engine::Color& color, int segments = 8);
  /// A ball of `radius` at `centre`, squashed or stretched by `scale`.
  static void Ball(engine::ModelBuilder& model, const engine::Vector3& centre, float radius, const engine::Color& color,
                   const engine::Vector3& scale = engine::Vector3(1), int segments = 10);
  /// A wheel of `radius` and `width` at `centre`, its axle along x.
  static void Wheel(engine::ModelBuilder& model, const engine::Vector3& centre, float radius, float width);
  /// A prop built along x (its long side) standing on y = 0, as a mesh centred on its block of
  /// `height` and turned to lie along z when `alongZ`.
  static std::shared_ptr<engine::Mesh> Centred(const engine::ModelBuilder& model, float height, bool alongZ);
  /// `c` with its red, green and blue multiplied by `f`.
  static engine::Color Shade(const engine::Color& c, float f);
};

}  // namespace content
