#pragma once
// A named hook a state's clip calls when its playback passes a point.
#include <string>

namespace engine {

struct AnimationEvent {
  float NormalizedTime = 0;  ///< 0..1 along the clip
  std::string Hook;          ///< name the behaviour registered with Animator::RegisterHook
};

}  // namespace engine
