#pragma once
// What a pointer handler is told: which pointer, where it is, and what it pressed or drags.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  /// The mouse is EventSystem::MouseId; each finger uses its own finger id.
  int PointerId = 0;
  /// Screen pixels, y up from the bottom-left.
  Vector2 Position{0};
  /// Pixels moved since this pointer's previous event.
  Vector2 Delta{0};
  /// Where the pointer went down, in pixels.
  Vector2 PressPosition{0};
  /// The top-most element under the pointer (null when none).
  GameObject* Hit = nullptr;
  /// The object that received the press (null when none).
  GameObject* PointerPress = nullptr;
  /// Whether a drag has begun.
  bool Dragging = false;
};

}  // namespace engine
