#pragma once
// Writes a clip as a 16-bit PCM WAV file, to listen to synthesized sound outside the game.
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class WavFile {
 public:
  WavFile() = delete;
  /// Writes `clip` (rendering it if deferred) to `path`; a file that cannot be written logs an
  /// error naming it and gives false.
  static bool Write(const std::string& path, const AudioClip& clip);
};

}  // namespace engine
