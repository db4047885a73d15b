#pragma once
// Procedural meshes centred on the origin, in world units.
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

class MeshPrimitives {
 public:
  /// A box of `size` (x, y, z), one face per side with its own normals.
  static std::shared_ptr<Mesh> Box(const Vector3& size = Vector3(1));
  /// A UV sphere of `radius` with `segments` around and `segments / 2` rings (segments ≥ 4).
  static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16);
  /// A capsule along Y of total `height` (≥ 2 × radius) and `radius`.
  static std::shared_ptr<Mesh> Capsule(float height = 2.0f, float radius = 0.5f, int segments = 12);
  /// A capped cylinder along Y of `height` and `radius`.
  static std::shared_ptr<Mesh> Cylinder(float height = 2.0f, float radius = 0.5f, int segments = 16);
  /// A flat plane facing +Y of `width` (x) by `depth` (z), UVs 0..1 across it.
  static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f);
  /// Fixes triangle order so faces whose vertices' normals point at the viewer are front faces.
  static void OrientTriangles(const std::vector<Vertex>& vertices, std::vector<std::uint32_t>& indices);
};

}  // namespace engine
