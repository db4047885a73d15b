/*
 * Builds a sphere by placing an icosahedron's twelve corners at unit length, subdividing its faces
 * and pushing every vertex out to the radius. Texture coordinates and final normals are derived
 * afterwards, from the finished shape.
 */
#include "engine/procedural/Icosphere.h"

#include <algorithm>
#include <cmath>

namespace engine {

Geometry Icosphere::Build(float radius, int subdivisions) {
  const float t = (1.0f + std::sqrt(5.0f)) / 2;
  const Vector3 corners[12] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                               {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  const std::uint32_t faces[60] = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                                   4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                                   6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
  std::vector<Vertex> vs;
  for (const Vector3& c : corners) {
    Vertex v;
    v.Position = glm::normalize(c);
    // The Geometry constructor winds each triangle by these normals, so they must be set before it
    // runs.
    v.Normal = v.Position;
    vs.push_back(v);
  }
  Geometry g(std::move(vs), std::vector<std::uint32_t>(std::begin(faces), std::end(faces)));
  // The count grows fourfold per step; the cap of 6 stops at 20 × 4^6 = 81920 triangles.
  g.Subdivide(std::clamp(subdivisions, 0, 6));
  // Subdivision leaves new vertices on the flat faces, inside the sphere, so each is normalised
  // before scaling.
  for (Vertex& v : g.Vertices) {
    v.Normal = glm::normalize(v.Position);
    v.Position = v.Normal * radius;
  }
  return g.BoxUvs(std::max(radius, 1e-4f)).SmoothNormals();
}

}  // namespace engine
