#include "engine/input/InputAxis.h"

#include <utility>

#include "engine/core/Math.h"

namespace engine {

InputAxis::InputAxis(std::vector<KeyCode> negative, std::vector<KeyCode> positive)
    : _negative(std::move(negative)), _positive(std::move(positive)) {}

void InputAxis::Step(bool negative, bool positive, float seconds) {
  _raw = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
  if (_raw == 0) {
    _value = Mathf::MoveTowards(_value, 0, Gravity * seconds);
    return;
  }
  // Reversing should not spend the first frames unwinding the old direction.
  if (Snap && _value * _raw < 0) _value = 0;
  _value = Mathf::MoveTowards(_value, _raw, Sensitivity * seconds);
}

}  // namespace engine
