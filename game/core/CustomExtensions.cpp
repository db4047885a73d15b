/*
 * Adjusts angles, colours and rotations without keeping any state; SetFade builds its colour
 * through SetAlpha.
 */
#include "game/core/CustomExtensions.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace Corvid {

float CustomExtensions::WrapAngle(float angle) {
  const float r = std::fmod(angle, 360.0f);
  // 540 leaves 180, which stays because the test is strict; 550 leaves 190 and becomes -170.
  return r > 180.0f ? r - 360.0f : r;
}

void CustomExtensions::SetFade(engine::Graphic& text, float value) { text.SetColor(SetAlpha(text.GetColor(), value)); }

void CustomExtensions::AnulateRotationExceptY(engine::Transform& transform) {
  transform.SetEulerAngles(engine::Vector3(0, transform.EulerAngles().y, 0));
}

engine::Color CustomExtensions::SetAlpha(engine::Color color, float alpha) {
  color.a = alpha;
  return color;
}

}  // namespace Corvid
