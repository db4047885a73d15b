#pragma once
// Small static helpers for angles, colours and rotations.
#include "engine/core/Math.h"

namespace engine {
class Graphic;
class Transform;
}  // namespace engine

namespace Corvid {

class CustomExtensions {
 public:
  CustomExtensions() = delete;

  /// `angle` (degrees) minus whole turns, keeping its sign, then shifted down a turn if above
  /// 180: results lie in (−360, 180] (270 → −90, −270 → −270); engine angles land in (−180, 180].
  static float WrapAngle(float angle);
  /// Sets the alpha of a text's (or any graphic's) colour, keeping red, green and blue.
  static void SetFade(engine::Graphic& text, float value);
  /// Keeps only the world yaw: Euler angles become (0, y, 0).
  static void AnulateRotationExceptY(engine::Transform& transform);
  /// `color` with its alpha replaced.
  static engine::Color SetAlpha(engine::Color color, float alpha);
};

}  // namespace Corvid
