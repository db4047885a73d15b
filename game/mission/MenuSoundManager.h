#pragma once
// The menu scene's click: plays its source whenever MenuClickSound is raised.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/core/Base.h"
#include "game/core/Subscriptions.h"

namespace Warden {

class MenuSoundManager : public Corvid::Base {
 public:
  /// The source holding the click recording.
  engine::Ref<engine::AudioSource> clickSource;

  /// Plays `clickSource`.
  void OnMenuClickSound();

  /// Subscribes to MenuClickSound.
  void Awake() override;
  /// Removes the subscription.
  void OnDestroy() override;

 private:
  /// What the manager added to the game's events; goes with it.
  Corvid::Subscriptions subscriptions;
};

}  // namespace Warden
