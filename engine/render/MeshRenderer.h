#pragma once
// Draws a mesh with a material at its object's transform.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
      : MeshData(std::move(mesh)), _material(std::move(material)) {}

  std::shared_ptr<Mesh> MeshData;
  bool Enabled = true;
  bool CastShadows = true;

  /// This renderer's own material: the first call copies a shared one, so changing it touches nothing else.
  Material& GetMaterial();
  /// The material as shared with other renderers (null draws white).
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    _ownsMaterial = false;
  }

 private:
  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
};

}  // namespace engine
