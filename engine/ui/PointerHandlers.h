#pragma once
// The pointer events a component can take by implementing the matching interface. The event
// system sends each to the nearest object at or above the hit element that has a handler for it.
#include "engine/ui/PointerEventData.h"

namespace engine {

/// A pointer went down on the element.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

/// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

/// Sent when a pointer goes down and up on the same element.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

/// A pointer came over the element (a finger: when it touches down on it).
class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

/// A pointer left the element (a finger: also when it lifts).
class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

/// A drag of a pressed pointer has begun (see IDragHandler).
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

/// Makes the object a drag target: it gets OnDrag for every move once the drag has begun.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
  /// Whether the drag waits until the pointer has moved EventSystem::DragThreshold pixels.
  virtual bool UsesDragThreshold() const { return true; }
};

/// The dragging pointer went up.
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

}  // namespace engine
