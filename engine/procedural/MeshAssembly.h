#pragma once
// Merges placed, coloured parts into as few meshes as there are materials, so a prop or a figure
// draws in one call per material; occlusion is baked across all parts together, so parts that
// touch darken each other where they meet.
#include <memory>
#include <vector>

#include "engine/procedural/Geometry.h"
#include "engine/procedural/OcclusionBaker.h"
#include "engine/render/Material.h"

namespace engine {

/// The parts of an assembly that share a material, as one mesh.
struct ModelPiece {
  /// Null draws the renderer's plain white.
  std::shared_ptr<Material> PieceMaterial;
  std::shared_ptr<Mesh> PieceMesh;
};

class MeshAssembly {
 public:
  /// Adds `part` placed by `transform`, its vertex colours multiplied by `tint`. Parts given the
  /// same material (the same pointer) merge into one piece.
  MeshAssembly& Add(const Geometry& part, const Matrix4& transform = Matrix4(1), const Color& tint = Color::White(),
                    std::shared_ptr<Material> material = nullptr);
  /// As Add, placed at `position`, turned by `rotation`, scaled by `scale`.
  MeshAssembly& Add(const Geometry& part, const Vector3& position, const Color& tint,
                    std::shared_ptr<Material> material = nullptr, const Quaternion& rotation = Quaternion(1, 0, 0, 0),
                    const Vector3& scale = Vector3(1));
  /// Bakes occlusion into every part against all the others (and the settings' ground).
  MeshAssembly& BakeOcclusion(const OcclusionSettings& settings = {});

  /// One piece per material, in the order the materials were first added.
  std::vector<ModelPiece> Build() const;
  /// Every part in one geometry, whatever its material.
  Geometry Merged() const;
  /// The parts that share `material` (empty if none do).
  const Geometry& PartsWith(const std::shared_ptr<Material>& material) const;

 private:
  struct Group {
    std::shared_ptr<Material> material;
    Geometry geometry;
  };
  std::vector<Group> _groups;
};

}  // namespace engine
