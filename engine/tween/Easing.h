#pragma once
// Easing curves: map a tween's linear progress 0..1 to the fraction of the way it has moved.

namespace engine {

/// The curve a tween follows from its start value (0) to its end value (1).
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,  ///< overshoots the end and settles back; parameter: overshoot (1.70158)
  InCirc,
  OutCirc,
  InOutCirc,
  Flash,  ///< a straight ramp that flashes back to the start and returns; parameter: flash count (0)
};

struct Easing {
  /// The eased fraction for progress `t` in 0..1 (may leave 0..1 for Back curves).
  /// `parameter` tunes OutBack/InBack (overshoot) and Flash (flash count); NaN means the default.
  static float Evaluate(Ease ease, float t, float parameter);
  /// The parameter used when none is given.
  static float DefaultParameter(Ease ease);
};

}  // namespace engine
