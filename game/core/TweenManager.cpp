#include "game/core/TweenManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "game/core/Events.h"

namespace Corvid {

Subscriptions& TweenManager::Handlers() {
  // Never destroyed: the events it names live as long as the process, and may go first at exit.
  static Subscriptions* handlers = new Subscriptions;
  return *handlers;
}

void TweenManager::Release() { Handlers().Clear(); }

void TweenManager::Initialize(engine::Engine& engine) {
  // Clearing first keeps a second initialisation from subscribing twice.
  Release();
  Handlers().Add(Events::ApplicationResumed, &OnApplicationResumed);
  Handlers().Add(Events::ApplicationPaused, &OnApplicationPaused);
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
