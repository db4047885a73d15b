#pragma once
// A named input of an animator controller and its starting value.
#include <string>

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string Name;
  AnimatorControllerParameterType Type = AnimatorControllerParameterType::Float;
  /// Starting value; ints and bools (1 / 0) are held exactly in a float.
  float DefaultValue = 0;
};

}  // namespace engine
