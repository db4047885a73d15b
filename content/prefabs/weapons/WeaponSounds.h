#pragma once
// Synthesized weapon sounds: a shot per weapon, reload and dry clicks, the grenade blast.
#include "engine/audio/AudioClip.h"

namespace content {

struct WeaponDesign;

class WeaponSounds {
 public:
  WeaponSounds() = delete;
  /// The shot of one weapon (made once per weapon).
  static engine::AudioClipPtr Shot(const WeaponDesign& weapon);
  static engine::AudioClipPtr Reload();
  static engine::AudioClipPtr Dry();
  static engine::AudioClipPtr GrenadeBlast();
};

}  // namespace content
