/*
 * Works out the cursor state afresh in each LateUpdate: locked only if a scheme is set, it wants
 * locking and LivePlay holds, otherwise free and visible. Nothing is remembered between calls, so
 * Apply can also be called at other moments, as the scheme does when its chooser closes.
 */
#include "game/input/CursorRule.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/input/DesktopInput.h"
#include "game/mission/GameManager.h"
#include "game/player/PlayerBehaviour.h"

namespace Warden {

bool CursorRule::SomethingTakesClicks() const {
  if (scheme && scheme->isWeaponChoose) return true;
  if (GetEngine().GetService<engine::AdNetwork>().Playback()) return true;
  // Only direct children of the root are looked at, each by its own active flag. With no root set,
  // no panel counts.
  if (engine::GameObject* root = panels.Get())
    for (engine::Transform* child : root->transform()->Children())
      if (child->gameObject()->ActiveSelf()) return true;
  return false;
}

bool CursorRule::LivePlay() const {
  if (GameManager::IsGamePaused() || GameManager::IsGameFinished() || GameManager::IsGameCompleted()) return false;
  const PlayerBehaviour* player = PlayerBehaviour::GetInstance();
  // A missing player counts as no live play, so the cursor is left free until there is one.
  return player && player->IsAlive && !SomethingTakesClicks();
}

void CursorRule::Apply() {
  const bool lock = scheme && scheme->isCursorLocked && LivePlay();
  engine::Input& input = GetEngine().GetService<engine::Input>();
  input.SetCursorLockState(lock ? engine::CursorLockMode::Locked : engine::CursorLockMode::None);
  input.SetCursorVisible(!lock);
}

void CursorRule::LateUpdate() { Apply(); }

void CursorRule::OnDisable() {
  engine::Input& input = GetEngine().GetService<engine::Input>();
  input.SetCursorLockState(engine::CursorLockMode::None);
  input.SetCursorVisible(true);
}

}  // namespace Warden
