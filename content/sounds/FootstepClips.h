#pragma once
// Steps on each kind of ground, a few variants each so a run of steps never repeats one sample.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace content {

class FootstepClips {
 public:
  enum class Surface { Concrete, MetalDeck, Sand, Snow };
  static constexpr Surface Surfaces[] = {Surface::Concrete, Surface::MetalDeck, Surface::Sand, Surface::Snow};
  /// Variants made.
  static constexpr int Variants = 4;

  FootstepClips() = delete;
  /// The variants of a step on `surface`, made once per process (deferred).
  static const std::vector<engine::AudioClipPtr>& Steps(Surface surface);
  static const char* Name(Surface surface);
};

}  // namespace content
