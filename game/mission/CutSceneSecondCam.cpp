/*
 * Fades in the wide-screen bars if an image-effects component is found;
 * CutSceneManager::startSCCam later turns them off.
 */
#include "game/mission/CutSceneSecondCam.h"

#include "engine/core/Engine.h"
#include "engine/render/ImageEffects.h"

namespace Warden {

void CutSceneSecondCam::ShowEffect() {
  if (auto* effects = GetEngine().FindObjectOfType<engine::ImageEffects>(true))
    effects->Enable(engine::EffectKind::WideScreenBars, engine::EffectPreset::Colored(engine::Color::Black()), 1);
}

}  // namespace Warden
