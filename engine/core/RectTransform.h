#pragma once
// The transform of a UI element: a rectangle placed by anchors and a pivot in its parent's rectangle.
#include "engine/core/Transform.h"

namespace engine {

/// Axis-aligned rectangle, y up, in canvas units.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  Vector2 Center() const { return {x + width / 2, y + height / 2}; }
};

class RectTransform : public Transform {
 public:
  Vector2 AnchorMin() const { return _anchorMin; }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMin(const Vector2& a) { _anchorMin = a; }
  void SetAnchorMax(const Vector2& a) { _anchorMax = a; }
  /// Sets both anchors to one point (a fixed-size element).
  void SetAnchor(const Vector2& a) { _anchorMin = _anchorMax = a; }
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(const Vector2& p) { _pivot = p; }
  /// Position of the pivot relative to the anchor reference point.
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(const Vector2& p) { _anchoredPosition = p; }
  /// Size added to the distance between the anchors.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(const Vector2& s) { _sizeDelta = s; }

  /// The rectangle in its parent's space, from the parent's rectangle (see ParentRect).
  Rect LocalRect() const;
  /// The rectangle in root canvas units, composing every rect ancestor; scale of this
  /// element and its ancestors applies about each pivot.
  Rect CanvasRect() const;
  /// Size of the root rectangle when this transform has no rect parent (the canvas sets it).
  void SetRootSize(const Vector2& size) { _rootSize = size; }

 protected:
  friend class GameObject;
  RectTransform() = default;

 private:
  Rect ParentRect() const;

  Vector2 _anchorMin{0.5f};
  Vector2 _anchorMax{0.5f};
  Vector2 _pivot{0.5f};
  Vector2 _anchoredPosition{0};
  Vector2 _sizeDelta{100, 100};
  Vector2 _rootSize{0};
};

}  // namespace engine
