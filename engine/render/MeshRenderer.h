#pragma once
// Draws a mesh with a material at its object's transform.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ListPlace.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  /// Draws `mesh` with a material shared with whoever else holds it.
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : MeshData(std::move(mesh)), _material(std::move(material)) {}

  /// The geometry (meshes are shared; renderers of one mesh are drawn together).
  std::shared_ptr<Mesh> MeshData;
  /// Off skips drawing without removing the component.
  bool Enabled = true;
  /// Whether it darkens what lies behind it from the sun.
  bool CastShadows = true;
  /// For a skinned mesh: per bone, the model-space matrix from the rest pose to the current pose
  /// (at most VertexSkin::MaxBones); the vertex shader blends them per vertex. Empty draws the rest pose.
  std::vector<Matrix4> BonePalette;

  /// This renderer's own material: the first call copies a shared one, so changing it touches nothing else.
  Material& GetMaterial();
  /// The material as shared with other renderers (null draws white).
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  /// Replaces the material with one shared with others.
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
  }

 protected:
  /// Joins the renderer's list while its object is active.
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  ListPlace _listed;
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
};

}  // namespace engine
