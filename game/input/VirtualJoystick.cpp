/*
 * Converts a finger's screen position into two axes and a run flag. Press and drag both go through
 * Read, which maps the point into the background's space, and then ApplyFinger, which does the
 * arithmetic with the sizes measured in Awake. Release and disabling both return everything to
 * rest.
 */
#include "game/input/VirtualJoystick.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace Warden {

void VirtualJoystick::Awake() {
  engine::Image* background = _imgBackground.Get();
  if (!background) {
    engine::Log::Error("Input", "VirtualJoystick on '" + gameObject()->Name + "' has no background image.");
    // The half width stays 0 on this path, which makes ApplyFinger ignore input.
    return;
  }
  if (!background->ReceivesPointer())
    engine::Log::Error("Input", "VirtualJoystick (ImgBackground): UI gameObject raycastTarger value has to be true.");
  _backgroundWidth = background->gameObject()->rectTransform()->LocalRect().width;
  _backgroundHalfWidth = _backgroundWidth * 0.5f;
  _minBackgroundRunWidth = _backgroundWidth / 3;
}

void VirtualJoystick::OnPointerDown(const engine::PointerEventData& data) {
  if (_finger.Take(data)) Read(data);
}
void VirtualJoystick::OnDrag(const engine::PointerEventData& data) {
  if (_finger.Holds(data)) Read(data);
}
void VirtualJoystick::OnPointerUp(const engine::PointerEventData& data) {
  if (_finger.Release(data)) ResetPlayerMovement();
}
void VirtualJoystick::OnDisable() {
  _finger.Reset();
  ResetPlayerMovement();
}

void VirtualJoystick::Read(const engine::PointerEventData& data) {
  engine::Image* background = _imgBackground.Get();
  engine::Vector2 p;
  if (background && engine::Canvas::ScreenToLocal(*background->gameObject()->rectTransform(), data.Position, p))
    ApplyFinger(p);
}

void VirtualJoystick::ApplyFinger(engine::Vector2 p) {
  // Guards the divisions below against an unmeasured background.
  if (_backgroundHalfWidth <= 0) return;
  // Tested before the cut below, after which p.y could not lie past the edge. With a half width of
  // 100 the run zone is y > 100 and |x| < 66.7, so (30, 140) runs.
  IsRun = p.y > _backgroundHalfWidth && std::fabs(p.x) < _minBackgroundRunWidth;
  const float length = std::hypot(p.x, p.y);
  // Scaling both parts keeps the direction: (30, 140) has length 143.2 and becomes about (21, 98),
  // giving axes 0.21 and 0.98.
  if (length > _backgroundHalfWidth) p *= _backgroundHalfWidth / length;
  _fingerPositionX = p.x;
  _fingerPostionY = p.y;
  if (_imgJoystick) _imgJoystick->gameObject()->rectTransform()->SetAnchoredPosition(p);
  HorizontalValue = p.x / _backgroundHalfWidth;
  VerticalValue = p.y / _backgroundHalfWidth;
}

void VirtualJoystick::ResetPlayerMovement() {
  HorizontalValue = VerticalValue = 0;
  IsRun = false;
  _fingerPositionX = _fingerPostionY = 0;
  if (_imgJoystick) _imgJoystick->gameObject()->rectTransform()->SetAnchoredPosition({0, 0});
}

}  // namespace Warden
