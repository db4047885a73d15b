#pragma once
// A mono clip mixed from synthesized tones, made the first time it plays where sound comes out,
// so silent and headless runs never render it.
#include <string>
#include <vector>

#include "content/sounds/SoundLevels.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SampleBuffer.h"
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
  /// A deferred one-shot of `parts` at `level`'s loudness.
  static engine::AudioClipPtr Deferred(std::string name, std::vector<Part> parts, SoundLevel level);
  /// A deferred loop `seconds` long. A part held for the whole loop or longer is a drone that runs
  /// on unbroken (give it whole cycles of its pitch in `seconds`); every other part strikes once a
  /// pass and rings on into the next.
  static engine::AudioClipPtr Loop(std::string name, std::vector<Part> parts, SoundLevel level, float seconds);
  /// The parts mixed as they stand, for makers that shape the mix further.
  static engine::SampleBuffer Render(const std::vector<Part>& parts);
  /// Seconds from the start to the end of the last part.
  static float Length(const std::vector<Part>& parts);
};

}  // namespace content
