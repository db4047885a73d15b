/*
 * Handles list membership and copies a material on first request; later GetMaterial calls return
 * that same copy until SetSharedMaterial replaces it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/ActiveComponents.h"

namespace engine {

Material& MeshRenderer::GetMaterial() {
  if (!_ownsMaterial) {
    // With no material set, a default one is made, so the reference returned below is valid.
    _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
    _ownsMaterial = true;
  }
  return *_material;
}

void MeshRenderer::OnActivated() { ActiveComponents<MeshRenderer>::Join(*this, _listed); }

void MeshRenderer::OnDeactivated() { _listed.Leave(); }

}  // namespace engine
