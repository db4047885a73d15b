#pragma once
// The one way synthesized clips are made: deferred until first heard, set to their category's
// loudness, one-shots ending in silence, and each noted in the sound catalogue.
#include <functional>
#include <string>

#include "content/sounds/SoundLevels.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SampleBuffer.h"

namespace content {

class SoundClip {
 public:
  SoundClip() = delete;
  /// A mono clip of `frames` samples at SampleBuffer::DefaultRate whose sound `render` makes the
  /// first time it is needed (cut or padded to the length). `loop` clips keep their ends as
  /// they are, so a seamless render stays seamless; one-shots fade out over their last 5 ms.
  static engine::AudioClipPtr Make(std::string name, int frames, std::function<engine::SampleBuffer()> render,
                                   SoundLevel level, bool loop = false);
  /// Samples in `seconds` at the content's rate.
  static int Frames(float seconds);
};

}  // namespace content
