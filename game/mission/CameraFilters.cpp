/*
 * Clears the screen effects in one call, so callers need not know which are on.
 */
#include "game/mission/CameraFilters.h"

#include "engine/core/Engine.h"
#include "engine/render/ImageEffects.h"

namespace Warden {

void CameraFilters::TurnOff(engine::Engine& engine) {
  using K = engine::EffectKind;
  auto* effects = engine.FindObjectOfType<engine::ImageEffects>(true);
  if (!effects) return;
  // Handled apart from the loop because it alone takes a fade time.
  effects->Disable(K::NightVision, 0.5f);
  for (K kind : {K::RainDrops, K::SniperScope, K::BlackAndWhite, K::Fade, K::ColorTint, K::Thermal, K::Infrared,
                 K::WideScreenBars, K::Inversion})
    effects->Disable(kind);
}

}  // namespace Warden
