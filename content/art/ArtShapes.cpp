/*
 * Composes coloured primitives into a caller's ModelBuilder, handing each over with its place,
 * colour, turn and scale. Boxes and planes are shared unit meshes stretched to size, while
 * cylinders and balls are built on each call. A prop laid along x on y = 0 can then go through
 * Centred, which bakes it into one mesh about the origin.
 */
#include "content/art/ArtShapes.h"

#include <cmath>

#include "engine/render/MeshPrimitives.h"

namespace content {

using engine::Color;
using engine::Mathf;
using engine::MeshPrimitives;
using engine::ModelBuilder;
using engine::Vector3;

void ArtShapes::Block(ModelBuilder& model, const Vector3& centre, const Vector3& size, const Color& color, float yaw) {
  Block(model, centre, size, color, Mathf::Euler(0, yaw, 0));
}

void ArtShapes::Block(ModelBuilder& model, const Vector3& centre, const Vector3& size, const Color& color,
                      const engine::Quaternion& rotation) {
  // Made on the first call and reused after it; its sides are 1, so the scale passed below is the
  // block's size.
  static const auto unit = MeshPrimitives::Box(Vector3(1));
  model.Add(*unit, centre, color, rotation, size);
}

void ArtShapes::Panel(ModelBuilder& model, const Vector3& centre, const engine::Vector2& size, const Color& color,
                      float yaw) {
  static const auto unit = MeshPrimitives::Plane(1, 1);
  // The plane faces +y; pitched up a quarter turn it faces -z with its depth standing up.
  model.Add(*unit, centre, color, Mathf::Euler(-90, yaw, 0), {size.x, 1, size.y});
}

// Turns the face's own axes by `yaw`: at 90, across 1 and out 2 give x = -2 and z = -1, so out
// runs along -x.
Vector3 ArtShapes::OnFace(float yaw, float across, float up, float out) {
  const float r = Mathf::Deg2Rad * yaw;
  return {across * std::cos(r) - out * std::sin(r), up, -across * std::sin(r) - out * std::cos(r)};
}

void ArtShapes::Post(ModelBuilder& model, const Vector3& base, float height, float radius, const Color& color,
                     int segments) {
  model.Add(*MeshPrimitives::Cylinder(height, radius, segments), base + Vector3(0, height / 2, 0), color);
}

void ArtShapes::Ball(ModelBuilder& model, const Vector3& centre, float radius, const Color& color, const Vector3& scale,
                     int segments) {
  model.Add(*MeshPrimitives::Sphere(radius, segments), centre, color, engine::Quaternion(1, 0, 0, 0), scale);
}

void ArtShapes::Wheel(ModelBuilder& model, const Vector3& centre, float radius, float width) {
  const auto turned = Mathf::Euler(0, 0, 90);
  model.Add(*MeshPrimitives::Cylinder(width, radius, 12), centre, Color(0.08f, 0.08f, 0.08f), turned);
  // The hub is 0.02 wider than the tyre, so it shows 0.01 beyond it at both ends.
  model.Add(*MeshPrimitives::Cylinder(width + 0.02f, radius * 0.55f, 8), centre, Color(0.6f, 0.6f, 0.62f), turned);
}

std::shared_ptr<engine::Mesh> ArtShapes::Centred(const ModelBuilder& model, float height, bool alongZ) {
  ModelBuilder placed;
  // Lowering by half the height makes a prop 2 high span -1 to 1.
  placed.Add(*model.Build(), {0, -height / 2, 0}, Color::White(), Mathf::Euler(0, alongZ ? 90.0f : 0.0f, 0));
  return placed.Build();
}

Color ArtShapes::Shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

}  // namespace content
