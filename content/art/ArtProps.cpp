/*
 * Builds props as geometry coloured per vertex, from sizes given by the caller. Crates only
 * appends to the caller's builder, which the caller must turn into a mesh, while BoundaryWall and
 * Rock return finished meshes.
 */
#include "content/art/ArtProps.h"

#include <algorithm>
#include <cmath>

#include "content/art/ArtShapes.h"
#include "engine/procedural/Rock.h"

namespace content {
namespace {

using engine::Color;
using engine::Mathf;
using engine::ModelBuilder;
using engine::Vector3;

void Crate(ModelBuilder& m, const Vector3& c, const Vector3& s, const Color& wood) {
  // The panel is 0.02 smaller than the crate, so the frame bars stand 0.01 proud of it and their
  // faces don't coincide.
  ArtShapes::Block(m, c, s - Vector3(0.02f), wood);
  const float t = 0.08f;
  const Color frame = ArtShapes::Shade(wood, 0.72f);
  for (float a : {-1.0f, 1.0f})
    for (float b : {-1.0f, 1.0f}) {
      // Each of the four sign pairs adds one bar along x, y and z, making the twelve edges.
      ArtShapes::Block(m, c + Vector3(0, a * (s.y - t) / 2, b * (s.z - t) / 2), {s.x, t, t}, frame);
      ArtShapes::Block(m, c + Vector3(a * (s.x - t) / 2, 0, b * (s.z - t) / 2), {t, s.y, t}, frame);
      ArtShapes::Block(m, c + Vector3(a * (s.x - t) / 2, b * (s.y - t) / 2, 0), {t, t, s.z}, frame);
    }
  // A brace across the long faces.
  const float angle = Mathf::Rad2Deg * std::atan2(s.y - 2 * t, s.x - 2 * t);
  // The brace spans the opening inside the frame: a 1.16 by 1.16 face leaves 1 by 1, so it is 1.41
  // long at 45 degrees.
  const float diagonal = std::hypot(s.x - 2 * t, s.y - 2 * t);
  for (float b : {-1.0f, 1.0f})
    ArtShapes::Block(m, c + Vector3(0, 0, b * s.z / 2), {diagonal, t, 0.03f}, frame, Mathf::Euler(0, 0, angle));
}

}  // namespace

void ArtProps::Crates(ModelBuilder& m, float l, float h, float w, const Color& crateWood, ArtSeed& random) {
  const int tiers = h > 1.8f ? 2 : 1;
  const float tierH = h / static_cast<float>(tiers);
  for (int t = 0; t < tiers; ++t) {
    // A row 4 long and 2 high has two tiers of height 1, and 4.2 / 1.1 cuts down to 3 crates of
    // 1.33 each; a very short row still gets one.
    const int n = std::max(1, static_cast<int>((l + 0.2f) / std::max(1.1f, tierH * 1.05f)));
    const float each = l / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
      const Color wood = ArtShapes::Shade(crateWood, random.Range(0.8f, 1.1f));
      Crate(m, {-l / 2 + each * (static_cast<float>(i) + 0.5f), tierH * (static_cast<float>(t) + 0.5f), 0},
            {each - 0.03f, tierH - 0.02f, w}, wood);
    }
  }
}

std::shared_ptr<engine::Mesh> ArtProps::BoundaryWall(const Vector3& size, const Color& wall, const Color& cap) {
  const PropFootprint f(size);
  ModelBuilder m;
  ArtShapes::Block(m, {0, f.h / 2 - 0.1f, 0}, {f.l, f.h - 0.2f, f.w}, wall);
  ArtShapes::Block(m, {0, 0.25f, 0}, {f.l, 0.5f, f.w + 0.08f}, ArtShapes::Shade(wall, 0.8f));
  // Centred on the wall block's top at h - 0.2, so the upper half of the flattened ball rises to
  // h.
  ArtShapes::Ball(m, {0, f.h - 0.2f, 0}, 1, cap, {f.l / 2, 0.2f, f.w / 2}, 8);
  // Buttresses, wider at the foot.
  for (float x = -f.l / 2 + 0.5f; x <= f.l / 2; x += 6) {
    // A wall 13 long gets buttresses at x = -6, 0 and 6.
    ArtShapes::Block(m, {x, f.h * 0.3f, 0}, {0.9f, f.h * 0.6f, f.w + 0.6f}, ArtShapes::Shade(wall, 0.92f));
    // Runs from 0.2 h to h, overlapping the wider foot, which ends at 0.6 h.
    ArtShapes::Block(m, {x, f.h * 0.6f, 0}, {0.7f, f.h * 0.8f, f.w + 0.3f}, ArtShapes::Shade(wall, 0.95f));
  }
  return ArtShapes::Centred(m, f.h, f.alongZ);
}

std::shared_ptr<engine::Mesh> ArtProps::Rock(const Vector3& size, std::uint32_t seed, const Color& stone, bool snow) {
  engine::RockSettings settings;
  settings.Size = size;
  settings.Seed = seed;
  settings.Subdivisions = 2;
  settings.Roughness = 0.3f;
  engine::Geometry rock = engine::Rock::Build(settings);
  // Snow lies where the surface tilts less than about 57 degrees from level.
  for (engine::Vertex& v : rock.Vertices) v.Tint = snow && v.Normal.y > 0.55f ? Color(0.93f, 0.95f, 0.98f) : stone;
  // Sit the flat base on the ground.
  rock.Transform(glm::translate(engine::Matrix4(1), Vector3(0, -rock.BoundsMin().y, 0)));
  return rock.ToMesh();
}

}  // namespace content
