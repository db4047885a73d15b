#pragma once
// An explosion: a sharp crack that decays into its boom and a long rumble, with debris falling
// through it, ending in silence.
#include <string>

#include "engine/audio/AudioClip.h"

namespace content {

class Blast {
 public:
  Blast() = delete;
  /// `size` 1 is a grenade; larger blasts (up to 1.25) boom lower and rumble longer, under 2 s.
  static engine::AudioClipPtr Make(std::string name, float size);
};

}  // namespace content
