#include "game/core/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Events.h"

namespace Corvid {

void TweenManager::Initialize(engine::Engine& engine) {
  // Removing first keeps a second initialisation from subscribing twice.
  Events::ApplicationResumed -= &OnApplicationResumed;
  Events::ApplicationResumed += &OnApplicationResumed;
  Events::ApplicationPaused -= &OnApplicationPaused;
  Events::ApplicationPaused += &OnApplicationPaused;
  engine::TweenSystem& tweens = engine.GetService<engine::TweenSystem>();
  _tweens = &tweens;
  _tweensLife = tweens.LifeToken();
  engine::TweenSettings settings;
  settings.TweenCapacity = 500;
  settings.SequenceCapacity = 100;
  settings.DefaultEase = engine::Ease::Linear;
  settings.LogWarnings = false;
  tweens.Configure(settings);
}

engine::TweenSystem* TweenManager::Tweens() { return _tweensLife.expired() ? nullptr : _tweens; }

void TweenManager::OnApplicationPaused() {
  if (engine::TweenSystem* tweens = Tweens()) tweens->PauseAll();
}

void TweenManager::OnApplicationResumed() {
  if (engine::TweenSystem* tweens = Tweens()) tweens->PlayAll();
}

}  // namespace Corvid
