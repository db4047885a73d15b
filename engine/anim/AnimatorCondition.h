#pragma once
// One test of a parameter that a transition needs to pass.
#include <string>

namespace engine {

enum class AnimatorConditionMode {
  If,        ///< bool or trigger set (any non-zero value)
  IfNot,     ///< bool or trigger clear
  Greater,   ///< value > threshold
  Less,      ///< value < threshold
  Equals,    ///< value == threshold (ints)
  NotEqual,  ///< value != threshold (ints)
};

struct AnimatorCondition {
  AnimatorConditionMode Mode = AnimatorConditionMode::If;
  std::string Parameter;
  float Threshold = 0;
};

}  // namespace engine
