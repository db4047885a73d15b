/*
 * Provides the intro's steps as separate calls that switch shots, set animation flags and clear
 * effects. The shot steps form a chain, each turning off the shot its predecessor turned on, so
 * they belong in order 0, 1, 2, then cutSceneCam.
 */
#include "game/mission/CutSceneManager.h"

#include "engine/core/Engine.h"
#include "engine/render/ImageEffects.h"
#include "game/mission/CameraFilters.h"
#include "game/player/MainCamera.h"

namespace Warden {

// `index` must be 0..2, as it is not checked; an unset shot is skipped.
void CutSceneManager::SetShot(int index, bool active) {
  if (VirtualCamera* shot = VCArr[index].Get()) shot->gameObject()->SetActive(active);
}

void CutSceneManager::TriggerJumpAnim() {
  if (playerAnimator) playerAnimator->SetBool("jump", true);
}

void CutSceneManager::StopAndTellingStory() {
  if (playerAnimator) playerAnimator->SetBool("yelling", true);
}

void CutSceneManager::Turn2ndVCam() {
  SetShot(0, false);
  SetShot(1, true);
}

void CutSceneManager::ChangeC2FollowPos() {
  if (doorOpenAnim) doorOpenAnim->Play("DoorOpenAnim");
}

void CutSceneManager::Turn3ndVCam() {
  SetShot(1, false);
  SetShot(2, true);
}

void CutSceneManager::startSCCam() {
  SetShot(2, false);
  engine::Engine& e = GetEngine();
  if (auto* effects = e.FindObjectOfType<engine::ImageEffects>(true)) effects->Disable(engine::EffectKind::WideScreenBars);
  // The comparison keeps cutSceneCam from being destroyed just before it is switched on, should it
  // be the main camera found.
  if (engine::Camera* main = MainCamera::Find(e); main && main != cutSceneCam.Get()) e.Destroy(main->gameObject());
  if (cutSceneCam) cutSceneCam->gameObject()->SetActive(true);
}

void CutSceneManager::TurnOff_Camera_Filters() { CameraFilters::TurnOff(GetEngine()); }

}  // namespace Warden
