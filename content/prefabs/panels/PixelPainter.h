#pragma once
// Flat shapes painted into a pixel buffer for the pictures the game draws itself (avatars, buttons,
// map cards, weapon icons).
// Coordinates are pixels with y from the top, as the buffer stores them.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"

namespace content {

class PixelPainter {
 public:
  explicit PixelPainter(engine::PixelBuffer& pixels) : _p(pixels) {}

  /// The rectangle [x0, x1) × [y0, y1) in `c`, blended by `c.a`.
  void Box(int x0, int y0, int x1, int y1, engine::Color c);
  /// A disc; rows at or below `keepBelow` are left alone (a helmet over the brow, a sun on the horizon).
  void Disc(float cx, float cy, float r, engine::Color c, float keepBelow = 1e9f);
  /// Rows y0..y1 blended from `top` to `bottom`.
  void Gradient(int y0, int y1, engine::Color top, engine::Color bottom);
  /// Every column x painted in `c` from `top(x)` down to the buffer's bottom: hills, dunes, skylines.
  void Below(const std::function<float(int x)>& top, engine::Color c);
  /// A filled polygon (even-odd rule) through `points`.
  void Polygon(const std::vector<engine::Vector2>& points, engine::Color c);
  /// A line `width` pixels wide from `a` to `b`.
  void Line(engine::Vector2 a, engine::Vector2 b, float width, engine::Color c);

 private:
  void Blend(int x, int y, engine::Color c);

  engine::PixelBuffer& _p;
};

}  // namespace content
