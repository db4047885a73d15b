/*
 * Collects coloured parts into one geometry and, in step with it, the bone weights of their
 * vertices. The shape methods each build a primitive and hand it to Add, which places it, binds it
 * to the rest-pose skeleton and appends both halves. Build then turns what has been gathered into
 * a skinned mesh in the hips' space.
 */
#include "content/prefabs/players/FigureModel.h"

#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "content/prefabs/players/FigureRig.h"
#include "engine/procedural/BevelBox.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/Tube.h"

namespace content {
namespace {

using engine::Matrix4;
using engine::Vector3;

// Scales first, then turns, then moves, so a squash follows the part's own axes whatever its
// rotation.
Matrix4 Place(const Vector3& centre, const Vector3& degrees, const Vector3& scale = Vector3(1)) {
  return glm::translate(Matrix4(1), centre) * glm::mat4_cast(engine::Mathf::Euler(degrees)) *
         glm::scale(Matrix4(1), scale);
}

}  // namespace

FigureModel& FigureModel::Add(engine::Geometry part, const Matrix4& place, const engine::Color& color, Bones bones,
                              float blend) {
  // The part must be in place before Bind below, because the skeleton's bones stand in root space;
  // binding it at its own origin would pick weights for the wrong spot.
  part.Transform(place).Tint(color);
  std::vector<int> chosen;
  // The enum value serves as the bone's index, which holds because the skeleton lists its bones in
  // HumanBone order.
  for (engine::HumanBone b : bones) chosen.push_back(static_cast<int>(b));
  const std::vector<engine::VertexSkin> skin = FigureRig::Skeleton().Bind(part, blend, chosen);
  // Weights are matched to vertices by position in the list, so both must be appended in the same
  // order, part by part.
  _skin.insert(_skin.end(), skin.begin(), skin.end());
  _geometry.Append(part);
  return *this;
}

FigureModel& FigureModel::Box(const Vector3& centre, const Vector3& size, float bevel, const engine::Color& color,
                              Bones bones, const Vector3& degrees) {
  engine::BevelBoxSettings box;
  box.Size = size;
  // A rounded edge costs a box nine times its triangles; under 2 cm it does not show on a figure.
  box.Bevel = bevel < 0.02f ? 0.0f : bevel;
  box.Segments = 1;
  return Add(engine::BevelBox::Build(box), Place(centre, degrees), color, bones);
}

FigureModel& FigureModel::Ball(const Vector3& centre, float radius, const Vector3& scale, const engine::Color& color,
                               Bones bones, const Vector3& degrees) {
  return Add(engine::Icosphere::Build(radius, 1), Place(centre, degrees, scale), color, bones);
}

FigureModel& FigureModel::Limb(std::vector<Vector3> path, float radius, const engine::Color& color, Bones bones,
                               float blend) {
  engine::TubeSettings tube;
  tube.Path = std::move(path);
  tube.Radius = radius;
  tube.Segments = 8;
  // Limbs end inside the body, the next limb or a glove: their ends are never seen.
  tube.CapEnds = false;
  // The path is already in root space, so the tube needs no placing.
  return Add(engine::Tube::Build(tube), Matrix4(1), color, bones, blend);
}

FigureModel& FigureModel::Round(const Vector3& centre, std::vector<engine::Vector2> profile, float width, float depth,
                                const engine::Color& color, Bones bones, float blend) {
  engine::LatheSettings lathe;
  lathe.Profile = std::move(profile);
  lathe.Segments = 10;
  return Add(engine::Lathe::Build(lathe), Place(centre, Vector3(0), {width, 1, depth}), color, bones, blend);
}

FigureModel& FigureModel::Egg(const Vector3& base, float height, float radius, float width, float depth,
                              const engine::Color& color, Bones bones) {
  // Pairs of radius and height as shares of the whole, from the bottom up; both ends have radius
  // 0, which closes the shape.
  static const engine::Vector2 shape[] = {{0, 0},     {0.55f, 0.06f}, {0.82f, 0.22f}, {0.97f, 0.45f},
                                          {1, 0.62f}, {0.88f, 0.82f}, {0.55f, 0.95f}, {0, 1}};
  std::vector<engine::Vector2> profile;
  // The base height goes into the profile here, which is why Place below gets 0 for y. With a base
  // at 1.6, height 0.25 and radius 0.1, the widest point {1, 0.62} lands at radius 0.1, height
  // 1.755.
  for (const engine::Vector2& p : shape) profile.push_back({p.x * radius, base.y + p.y * height});
  engine::LatheSettings lathe;
  lathe.Profile = std::move(profile);
  lathe.Segments = 10;
  lathe.CreaseDegrees = 90;
  return Add(engine::Lathe::Build(lathe), Place({base.x, 0, base.z}, Vector3(0), {width, 1, depth}), color, bones);
}

std::shared_ptr<engine::Mesh> FigureModel::Build() const {
  // Works on a copy, so the gathered parts stay in root space and Build can be called again after
  // more are added.
  engine::Geometry hipsSpace = _geometry;
  hipsSpace.Transform(glm::translate(Matrix4(1), -FigureRig::Joint(engine::HumanBone::Hips)));
  std::shared_ptr<engine::Mesh> mesh = hipsSpace.ToMesh();
  mesh->SetSkin(_skin);
  return mesh;
}

}  // namespace content
