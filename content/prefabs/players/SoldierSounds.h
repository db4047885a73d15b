#pragma once
// The player soldier's own synthesized one-shots.
#include "engine/audio/AudioClip.h"

namespace content {

class SoldierSounds {
 public:
  SoldierSounds() = delete;
  /// Makes every sound below (deferred), so the sound catalogue lists them all.
  static void All();
  static engine::AudioClipPtr Jump();
  static engine::AudioClipPtr Land();
  static engine::AudioClipPtr ZoomIn();
  static engine::AudioClipPtr ZoomOut();
  static engine::AudioClipPtr ChangeWeapon();
  static engine::AudioClipPtr Hit();
};

}  // namespace content
