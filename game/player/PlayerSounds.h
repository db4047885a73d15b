#pragma once
// The player's own one-shot sounds and the source that plays them.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

namespace Warden {

struct PlayerSounds {
  engine::Ref<engine::AudioSource> AudioSource;
  engine::AudioClipPtr JumpSound;
  engine::AudioClipPtr LandSound;
  engine::AudioClipPtr ZoomInSound;
  engine::AudioClipPtr ZoomOutSound;
  engine::AudioClipPtr ChangeWeaponSound;
  engine::AudioClipPtr HitSound;

  /// Puts `clip` on the source and plays it; a missing clip logs an error and plays nothing.
  void PlaySound(const engine::AudioClipPtr& clip) const;
};

}  // namespace Warden
