#include "game/core/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace Corvid {

void TweenManager::Initialize(engine::Engine& engine) {
  engine::TweenSettings settings;
  settings.TweenCapacity = 500;
  settings.SequenceCapacity = 100;
  settings.DefaultEase = engine::Ease::Linear;
  settings.LogWarnings = false;
  engine.GetService<engine::TweenSystem>().Configure(settings);
}

void TweenManager::OnApplicationPaused(engine::Engine& engine) { engine.GetService<engine::TweenSystem>().PauseAll(); }

void TweenManager::OnApplicationResumed(engine::Engine& engine) { engine.GetService<engine::TweenSystem>().PlayAll(); }

}  // namespace Corvid
