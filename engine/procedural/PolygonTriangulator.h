#pragma once
// Splits a flat outline with holes into triangles (door and window cut-outs, caps of extrusions).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A closed outline: its corners in order (either direction), the last joined back to the first.
using Outline = std::vector<Vector2>;

class PolygonTriangulator {
 public:
  /// Triangles covering `outer` minus `holes`, as indices into the corners of `outer` followed by
  /// those of each hole in order; each triangle runs counter-clockwise (x right, y up). Holes must
  /// lie inside `outer` and apart from each other. Returns no triangles, with `error` naming the
  /// fault, when an outline has fewer than three corners or no area, or the outline cannot be cut.
  static std::vector<std::uint32_t> Triangulate(const Outline& outer, const std::vector<Outline>& holes,
                                                std::string* error = nullptr);
  /// Signed area: positive counter-clockwise.
  static float SignedArea(const Outline& outline);
};

}  // namespace engine
