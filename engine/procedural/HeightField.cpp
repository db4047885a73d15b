/*
 * Samples heights on a grid centred on the origin, then joins each cell's four corners into two
 * triangles. Neighbouring cells share vertices, and SmoothNormals runs last because the normals
 * come from the finished faces.
 */
#include "engine/procedural/HeightField.h"

#include <algorithm>
#include <cmath>

namespace engine {

Geometry HeightField::Build(const HeightFieldSettings& s) {
  const int cx = std::max(1, s.CellsX), cz = std::max(1, s.CellsZ);
  const float tile = std::max(s.UnitsPerTile, 1e-4f);
  Geometry g;
  for (int j = 0; j <= cz; ++j)
    for (int i = 0; i <= cx; ++i) {
      const float x = s.Size.x * (float(i) / cx - 0.5f), z = s.Size.y * (float(j) / cz - 0.5f);
      Vertex v;
      v.Position = {x, s.Height ? s.Height(x, z) : 0.0f, z};
      v.Uv = Vector2(x, z) / tile;
      g.Vertices.push_back(v);
    }
  const std::uint32_t row = cx + 1;
  for (int j = 0; j < cz; ++j)
    for (int i = 0; i < cx; ++i) {
      const std::uint32_t a = j * row + i, b = a + 1, c = a + row, d = c + 1;
      const float ad = std::abs(g.Vertices[a].Position.y - g.Vertices[d].Position.y);
      const float bc = std::abs(g.Vertices[b].Position.y - g.Vertices[c].Position.y);
      // Splits along the diagonal whose ends differ less in height. With a=0, b=1, c=1, d=3, ad is
      // 3 and bc is 0, so the edge runs b to c; a flat cell ties and takes a to d.
      if (ad <= bc)
        g.Indices.insert(g.Indices.end(), {a, b, d, a, d, c});
      else
        g.Indices.insert(g.Indices.end(), {a, b, c, b, d, c});
    }
  return g.SmoothNormals();
}

}  // namespace engine
