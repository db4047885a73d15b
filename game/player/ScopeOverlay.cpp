#include "game/player/ScopeOverlay.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "game/player/MainCamera.h"

namespace Warden {

namespace {
engine::ImageEffects* Effects(const engine::Engine& engine) {
  engine::Camera* camera = MainCamera::Find(engine);
  return camera ? camera->GetComponent<engine::ImageEffects>() : nullptr;
}
}  // namespace

void ScopeOverlay::OnEnable() {
  if (auto* effects = Effects(GetEngine())) effects->Enable(engine::EffectKind::SniperScope, fadeSeconds);
}

void ScopeOverlay::OnDisable() {
  if (auto* effects = Effects(GetEngine())) effects->Disable(engine::EffectKind::SniperScope, fadeSeconds);
}

}  // namespace Warden
