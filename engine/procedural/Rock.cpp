#include "engine/procedural/Rock.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Noise.h"

namespace engine {

Geometry Rock::Build(const RockSettings& s) {
  const Noise noise(s.Seed);
  Geometry g = Icosphere::Build(0.5f, s.Subdivisions);
  const float roughness = std::max(s.Roughness, 0.0f) * 0.5f;
  g.Displace([&](const Vector3& p) { return roughness * noise.Fractal(p * s.Frequency * 2.0f, 3); });
  const float low = g.BoundsMin().y, high = g.BoundsMax().y;
  const float floor = low + (high - low) * std::clamp(s.FlatBase, 0.0f, 0.9f);
  // Points below the cut rest on it: the base becomes one flat face for the rock to sit on.
  for (Vertex& v : g.Vertices) v.Position.y = std::max(v.Position.y, floor);
  g.Transform(glm::scale(Matrix4(1), glm::max(s.Size, Vector3(1e-4f))));
  g.DropDegenerate();
  if (s.Faceted)
    g.FlatNormals();
  else
    g.SmoothNormals();
  return g.BoxUvs();
}

}  // namespace engine
