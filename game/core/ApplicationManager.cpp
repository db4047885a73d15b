/*
 * Funnels the engine's scene, focus and pause notifications into three framework events. Awake has
 * to run first, since it makes the subscriptions. Focus and pause then both lead to Paused or
 * Resumed, which change the time scale, if asked to, before raising the event, so listeners
 * already see the new scale.
 */
#include "game/core/ApplicationManager.h"

#include "engine/core/Engine.h"
#include "game/core/Events.h"

namespace Corvid {

void ApplicationManager::Awake() {
  engine::Engine& engine = GetEngine();
  engine.DontDestroyOnLoad(gameObject());
  // Owned by this behaviour, so the engine drops the subscriptions if it is ever destroyed.
  engine.Scenes().sceneLoaded.Subscribe(this, [this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); });
  engine.focusChanged.Subscribe(this, [this](bool focus) { OnApplicationFocus(focus); });
  engine.pauseChanged.Subscribe(this, [this](bool pause) { OnApplicationPause(pause); });
}

void ApplicationManager::OnSceneLoaded() { Events::SceneLoaded.Call(); }

void ApplicationManager::OnApplicationFocus(bool focus) { focus ? Resumed() : Paused(); }

void ApplicationManager::OnApplicationPause(bool pause) { pause ? Paused() : Resumed(); }

// A focus loss followed by a pause runs this twice, so listeners must accept repeats.
void ApplicationManager::Paused() {
  if (isNeedToChangeTimeScale) GetTime().SetTimeScale(0);
  Events::ApplicationPaused.Call();
}

void ApplicationManager::Resumed() {
  if (isNeedToChangeTimeScale) GetTime().SetTimeScale(1);
  Events::ApplicationResumed.Call();
}

}  // namespace Corvid
