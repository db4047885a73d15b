#include "game/player/ScopeOverlay.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "game/player/MainCamera.h"

namespace Warden {

void ScopeOverlay::OnEnable() {
  engine::Camera* camera = MainCamera::Find(GetEngine());
  if (!camera) return;
  if (auto* effects = camera->GetComponent<engine::ImageEffects>())
    effects->Enable(engine::EffectKind::SniperScope, fadeSeconds);
  // The eye looks through the lens past its own rifle and hands, which sit right in front of it
  // and would fill the zoomed view.
  const int own = gameObject()->Layer;
  _hidLayer = camera->CullingMask.Contains(own);
  if (_hidLayer) camera->CullingMask.value &= ~(1u << own);
  _camera = camera;
}

void ScopeOverlay::OnDisable() {
  engine::Camera* camera = _camera.Get();
  if (!camera) return;
  if (auto* effects = camera->GetComponent<engine::ImageEffects>())
    effects->Disable(engine::EffectKind::SniperScope, fadeSeconds);
  if (_hidLayer) camera->CullingMask.value |= 1u << gameObject()->Layer;
  _hidLayer = false;
}

}  // namespace Warden
