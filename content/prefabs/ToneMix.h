#pragma once
// A mono clip mixed from synthesized tones, made the first time it plays where sound comes out,
// so silent and headless runs never render it.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Tone.h"

namespace content {

class ToneMix {
 public:
  /// One tone laid into the mix.
  struct Part {
    engine::Tone Sound;
    /// Start in seconds from the clip's beginning.
    float At = 0;
    float Gain = 1;
  };

  ToneMix() = delete;
  /// A deferred clip of `parts`, scaled so the loudest sample reaches `peak` (0..1), and at least
  /// `minSeconds` long (loops that must last whole cycles).
  static engine::AudioClipPtr Deferred(std::string name, std::vector<Part> parts, float peak, float minSeconds = 0);
};

}  // namespace content
