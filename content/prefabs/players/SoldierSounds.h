#pragma once
// The player soldier's own synthesized one-shots.
#include "engine/audio/AudioClip.h"

namespace content {

class SoldierSounds {
 public:
  SoldierSounds() = delete;
  static engine::AudioClipPtr Jump();
  static engine::AudioClipPtr Land();
  static engine::AudioClipPtr ZoomIn();
  static engine::AudioClipPtr ZoomOut();
  static engine::AudioClipPtr ChangeWeapon();
  static engine::AudioClipPtr Hit();
};

}  // namespace content
