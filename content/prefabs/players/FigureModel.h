#pragma once
// A figure's body as one skinned mesh: parts modelled in root space in the rest pose (arms
// hanging, origin between the feet), each coloured and told which bones it may follow.
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/anim/HumanBone.h"
#include "engine/procedural/Geometry.h"
#include "engine/render/VertexSkin.h"

namespace content {

class FigureModel {
 public:
  using Bones = std::initializer_list<engine::HumanBone>;

  /// Adds `part` moved by `place`, coloured `color`, each vertex following the nearest of `bones`
  /// and blending with the others within `blend` metres of it, so joints bend smoothly.
  FigureModel& Add(engine::Geometry part, const engine::Matrix4& place, const engine::Color& color, Bones bones,
                   float blend = 0.05f);

  // Shapes, each placed by its centre (root space).
  /// A box with rounded edges (sharp under 2 cm of bevel).
  FigureModel& Box(const engine::Vector3& centre, const engine::Vector3& size, float bevel, const engine::Color& color,
                   Bones bones, const engine::Vector3& degrees = engine::Vector3(0));
  /// A ball squashed by `scale`.
  FigureModel& Ball(const engine::Vector3& centre, float radius, const engine::Vector3& scale,
                    const engine::Color& color, Bones bones, const engine::Vector3& degrees = engine::Vector3(0));
  /// A round tube through `path`.
  FigureModel& Limb(std::vector<engine::Vector3> path, float radius, const engine::Color& color, Bones bones,
                    float blend = 0.05f);
  /// A profile (radius, height) turned round the vertical through `centre`, then squashed
  /// across and front to back by `width` and `depth`: torsos, helmets, caps, belts.
  FigureModel& Round(const engine::Vector3& centre, std::vector<engine::Vector2> profile, float width, float depth,
                     const engine::Color& color, Bones bones, float blend = 0.08f);

  /// An egg standing on `base`, `height` tall, widest (`radius`) above its middle and narrower
  /// below, squashed by `width` and `depth`: a head with its chin, for far fewer triangles than a ball.
  FigureModel& Egg(const engine::Vector3& base, float height, float radius, float width, float depth,
                   const engine::Color& color, Bones bones);

  /// The triangles so far.
  int TriangleCount() const { return _geometry.TriangleCount(); }
  /// The skinned mesh, in the hips' space (where FigureRig::Skin shows it).
  std::shared_ptr<engine::Mesh> Build() const;

 private:
  engine::Geometry _geometry;
  std::vector<engine::VertexSkin> _skin;
};

}  // namespace content
