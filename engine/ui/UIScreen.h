#pragma once
// The pixel size of the screen that screen-space canvases cover; the window driver keeps it current.
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

class Engine;

class UIScreen : public Service {
 public:
  explicit UIScreen(Engine&) {}
  /// Screen size in pixels (default 1280×720 until a driver reports one).
  Vector2 Size() const { return _size; }
  /// Sets the size in pixels; non-positive or non-finite sizes are refused with an error.
  void SetSize(const Vector2& pixels);

 private:
  Vector2 _size{1280, 720};
};

}  // namespace engine
