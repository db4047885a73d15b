#pragma once
// Every synthesized clip of the game with where it sits, for the tests that measure them and the
// tool that writes them out for listening.
#include <vector>

#include "content/sounds/SoundLevels.h"
#include "engine/audio/AudioClip.h"

namespace content {

class SoundCatalog {
 public:
  struct Entry {
    engine::AudioClipPtr clip;
    SoundLevel level;
    /// Played looping: its end must run into its start.
    bool loop = false;
  };

  SoundCatalog() = delete;
  /// Every clip, made (still deferred) where not made yet, in the order they were first made.
  static std::vector<Entry> All();
  /// Clip makers note each clip they make, once.
  static void Add(Entry entry);
};

}  // namespace content
