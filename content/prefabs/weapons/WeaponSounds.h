#pragma once
// Synthesized weapon sounds: a few variants of each weapon's shot, reload and dry clicks, the
// grenade blast.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

struct WeaponDesign;

class WeaponSounds {
 public:
  WeaponSounds() = delete;
  /// Shots of one weapon a little apart from each other (pitch, grain, filter), made once per
  /// weapon: a source picks one per shot so automatic fire never repeats one recording.
  static const std::vector<engine::AudioClipPtr>& Shots(const WeaponDesign& weapon);
  /// Magazine out, magazine in, bolt.
  static engine::AudioClipPtr Reload();
  static engine::AudioClipPtr Dry();
  static engine::AudioClipPtr GrenadeBlast();
};

}  // namespace content
