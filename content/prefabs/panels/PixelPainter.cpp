/*
 * Paints flat shapes into a borrowed pixel buffer, which must outlive the painter. Every shape
 * ends in Blend, which mixes one pixel: the disc calls it directly, and the others break into
 * rectangles for Box. Box and Disc clip to the buffer, so shapes may hang over its edges.
 */
#include "content/prefabs/panels/PixelPainter.h"

#include <algorithm>
#include <cmath>

namespace content {

using namespace engine;

void PixelPainter::Blend(int x, int y, Color c) {
  if (c.a >= 1.0f) {
    _p.Set(x, y, c);
    return;
  }
  // There is no bounds check here, so callers must clip first. Alpha keeps the larger of the two
  // values: 0.5 over an opaque pixel leaves it opaque.
  const Color under = _p.At(x, y);
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  _p.Set(x, y,
         {under.r + (c.r - under.r) * a, under.g + (c.g - under.g) * a, under.b + (c.b - under.b) * a,
          std::max(under.a, a)});
}

void PixelPainter::Box(int x0, int y0, int x1, int y1, Color c) {
  for (int y = std::max(y0, 0); y < std::min(y1, _p.Height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x1, _p.Width); ++x) Blend(x, y, c);
}

void PixelPainter::Disc(float cx, float cy, float r, Color c, float keepBelow) {
  const int y0 = std::max(0, static_cast<int>(cy - r)), y1 = std::min(_p.Height, static_cast<int>(cy + r) + 1);
  const int x0 = std::max(0, static_cast<int>(cx - r)), x1 = std::min(_p.Width, static_cast<int>(cx + r) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Distance is measured from the pixel's centre, hence the half.
      const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      if (dx * dx + dy * dy <= r * r && y < keepBelow) Blend(x, y, c);
    }
}

void PixelPainter::Gradient(int y0, int y1, Color top, Color bottom) {
  for (int y = y0; y < y1; ++y) {
    // Dividing by one less than the row count lets the last row reach the bottom colour exactly:
    // five rows give 0, 0.25, 0.5, 0.75 and 1. A single row would divide by zero, so it takes the
    // top colour.
    const float t = y1 - 1 > y0 ? static_cast<float>(y - y0) / static_cast<float>(y1 - 1 - y0) : 0.0f;
    Box(0, y, _p.Width, y + 1,
        {top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
         top.a + (bottom.a - top.a) * t});
  }
}

void PixelPainter::Below(const std::function<float(int x)>& top, Color c) {
  for (int x = 0; x < _p.Width; ++x) Box(x, static_cast<int>(std::lround(top(x))), x + 1, _p.Height, c);
}

void PixelPainter::Polygon(const std::vector<Vector2>& points, Color c) {
  std::vector<float> crossings;
  for (int y = 0; y < _p.Height; ++y) {
    const float sy = y + 0.5f;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const Vector2 a = points[i], b = points[(i + 1) % points.size()];
      // Counting an end that lies on the scan line for one side only keeps the crossings even in
      // number, and it skips horizontal edges, which would divide by zero.
      if ((a.y <= sy) != (b.y <= sy)) crossings.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      Box(static_cast<int>(std::lround(crossings[i])), y, static_cast<int>(std::lround(crossings[i + 1])), y + 1, c);
  }
}

void PixelPainter::Line(Vector2 a, Vector2 b, float width, Color c) {
  Vector2 d{b.x - a.x, b.y - a.y};
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  if (length <= 0) return;
  // The normal is scaled to half the width, so the line's four corners lie evenly on both sides of
  // it.
  const Vector2 n{-d.y / length * width * 0.5f, d.x / length * width * 0.5f};
  Polygon({{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}}, c);
}

}  // namespace content
