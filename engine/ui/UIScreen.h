#pragma once
// The pixel size of the screen that screen-space canvases cover, and the part of it that is safe
// to put controls in; the window driver keeps the size current.
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Service.h"

namespace engine {

class Engine;

/// Pixels kept clear at each edge of the screen: notches, rounded corners, a home indicator.
struct ScreenInsets {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;
};

class UIScreen : public Service {
 public:
  explicit UIScreen(Engine&) {}
  /// Screen size in pixels (default 1280×720 until a driver reports one).
  Vector2 Size() const { return _size; }
  /// Sets the size in pixels; non-positive or non-finite sizes are refused with an error.
  void SetSize(const Vector2& pixels);

  /// Edges of the screen that controls must keep clear of (none by default).
  ScreenInsets SafeInsets() const { return _insets; }
  /// Negative or non-finite insets are refused with an error.
  void SetSafeInsets(const ScreenInsets& insets);
  /// The screen less its insets, pixels, y up from the bottom-left; insets larger than the
  /// screen leave an empty rectangle at the screen's middle rather than a negative one.
  Rect SafeRect() const;

 private:
  Vector2 _size{1280, 720};
  ScreenInsets _insets;
};

}  // namespace engine
