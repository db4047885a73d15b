/*
 * Computes rectangles on demand with nothing cached, so a change to an ancestor shows in the next
 * call. LocalRect places the element in its parent's unscaled rectangle; CanvasRect then adds
 * scale and climbs to the root.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(Parent())) {
    Rect r = p->LocalRect();
    // The parent's own position is dropped: children measure from its lower left corner.
    return {0, 0, r.width, r.height};
  }
  return {0, 0, _rootSize.x, _rootSize.y};
}

Rect RectTransform::LocalRect() const {
  Rect pr = ParentRect();
  Vector2 size(pr.width, pr.height);
  Vector2 aMin = _anchorMin * size, aMax = _anchorMax * size;
  Vector2 s = (aMax - aMin) + _sizeDelta;
  // With a 200 by 100 parent and default fields, the pivot lands at (100, 50) and the result is
  // (50, 0, 100, 100).
  Vector2 pivotPos = aMin + (aMax - aMin) * _pivot + _anchoredPosition;
  return {pivotPos.x - _pivot.x * s.x, pivotPos.y - _pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::CanvasRect() const {
  Rect local = LocalRect();
  Vector3 sc = LocalScale();
  // Scale about the pivot.
  Vector2 pivotPos(local.x + _pivot.x * local.width, local.y + _pivot.y * local.height);
  Rect scaled{pivotPos.x - _pivot.x * local.width * sc.x, pivotPos.y - _pivot.y * local.height * sc.y,
              local.width * sc.x, local.height * sc.y};
  auto* p = dynamic_cast<const RectTransform*>(Parent());
  if (!p) return scaled;
  Rect pr = p->CanvasRect();
  Rect pl = p->LocalRect();
  // Canvas size over local size carries the scale of the parent and its ancestors down; a parent
  // of zero width gives 0 instead of dividing by zero.
  float kx = pl.width != 0 ? pr.width / pl.width : 0;
  float ky = pl.height != 0 ? pr.height / pl.height : 0;
  return {pr.x + scaled.x * kx, pr.y + scaled.y * ky, scaled.width * kx, scaled.height * ky};
}

}  // namespace engine
