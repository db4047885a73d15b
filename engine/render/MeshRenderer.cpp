#include "engine/render/MeshRenderer.h"

namespace engine {

Material& MeshRenderer::GetMaterial() {
  if (!_ownsMaterial) {
    _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    _ownsMaterial = true;
  }
  return *_material;
}

}  // namespace engine
