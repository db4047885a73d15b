#pragma once
// The animated value of one tween: reads its start through a getter, writes through a setter.
#include <functional>

#include "engine/core/Math.h"

namespace engine {

/// Type-erased value channel owned by a tween.
class TweenValue {
 public:
  virtual ~TweenValue() = default;
  /// Reads the start value (when the tween first plays).
  virtual void Capture() = 0;
  /// Writes the value at eased fraction `f` (0 start, 1 end; Back eases go beyond).
  virtual void Apply(float f) = 0;
};

/// A channel of float, Vector2, Vector3, Color (linear) or Quaternion (shortest-path slerp).
template <class T>
class TweenValueOf final : public TweenValue {
 public:
  /// Reads through `getter`, writes through `setter`, heads for `end`.
  TweenValueOf(std::function<T()> getter, std::function<void(T)> setter, T end)
      : _getter(std::move(getter)), _setter(std::move(setter)), _end(end), _start(end) {}
  void Capture() override { _start = _getter(); }
  void Apply(float f) override { _setter(Interpolate(_start, _end, f)); }

 private:
  template <class V>
  static V Interpolate(const V& a, const V& b, float f) {
    return a + (b - a) * f;
  }
  static Color Interpolate(const Color& a, const Color& b, float f) {
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
  }
  static Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float f) {
    return glm::normalize(glm::slerp(a, b, f));  // glm takes the short way round
  }

  std::function<T()> _getter;
  std::function<void(T)> _setter;
  T _end;
  T _start;
};

}  // namespace engine
