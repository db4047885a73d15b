#pragma once
// What a layer of an animator is playing, as read by game code.
#include <string>
#include <string_view>

namespace engine {

struct AnimatorStateInfo {
  std::string Name;          ///< empty when nothing plays
  int NameHash = 0;          ///< Animator::StringToHash(Name)
  float NormalizedTime = 0;  ///< passes completed plus the fraction of this one
  float Length = 0;          ///< clip length (s)
  float Speed = 1;           ///< the state's playback rate
  bool Loop = false;

  /// Whether this is the state of that name.
  bool IsName(std::string_view name) const { return !Name.empty() && Name == name; }
};

}  // namespace engine
