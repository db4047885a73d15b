#pragma once
// Pointer dispatch for the UI: the input layer reports pointers (the mouse and every finger,
// each by its id) and text; this finds the top-most element under each pointer and sends down,
// up, click, enter, exit and drag events to the nearest object with a handler.
//
// Hit order: root screen-space canvases by descending SortOrder (equal orders: the later canvas
// first), within a canvas later siblings before earlier ones and children before their parent.
// An element is hit when its object is active, it has an enabled Graphic that receives pointer,
// and its canvas rectangle contains the point. World-space canvases take no pointer events.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/ui/EditKey.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Engine;
class InputField;

class EventSystem : public Service {
 public:
  /// Pointer id of the mouse; fingers use their own ids (0 and up).
  static constexpr int MouseId = -1;
  /// Pixels a pressed pointer moves before a drag begins.
  static constexpr float DragThreshold = 10;

  explicit EventSystem(Engine& engine) : _engine(engine) {}

  /// A pointer went down at `screenPos` (pixels, y up from the bottom-left).
  void PointerDown(int id, const Vector2& screenPos);
  /// A pointer moved; the mouse may move without being down (hover).
  void PointerMove(int id, const Vector2& screenPos);
  /// A pointer went up; a finger is forgotten afterwards.
  void PointerUp(int id, const Vector2& screenPos);
  /// The system took a finger away (a gesture, the app leaving the screen): what it pressed or
  /// dragged is released where it last stood, with no click. Unknown pointers are ignored.
  void PointerCancel(int id);
  /// Hit-tests a known pointer again where it stands, sending exit/enter when the element under
  /// it changed (the UI moved or hid beneath a still mouse); no drag. Unknown pointers are ignored.
  void RefreshHover(int id);
  /// Typed characters (UTF-8) for the focused input field; ignored when none is focused.
  void TextInput(std::string_view utf8);
  /// An editing key for the focused input field; ignored when none is focused.
  void KeyDown(EditKey key);

  /// The top-most element under a screen point, or null.
  GameObject* Raycast(const Vector2& screenPos);
  /// Root screen-space canvases, active and enabled, in draw order (bottom first).
  std::vector<Canvas*> ScreenCanvasesInDrawOrder() const;
  /// Whether this pointer is over a UI element (false for an unknown pointer).
  bool IsPointerOverElement(int id) const;
  /// Whether this pointer is down.
  bool IsPointerDown(int id) const;

  /// The input field receiving text, or null.
  InputField* FocusedField() const { return _focused.Get(); }
  /// Gives `field` the text focus; a previously focused field ends its edit first.
  void SetFocus(InputField* field);
  /// Drops the focus if `field` has it (no end-of-edit notice).
  void ReleaseFocus(InputField* field);

 private:
  struct Pointer {
    int id = 0;
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vector2 position{0};
    Vector2 pressPosition{0};
    Ref<GameObject> hit;
    Ref<GameObject> hover;
    Ref<GameObject> press;
    Ref<GameObject> clickTarget;
    Ref<GameObject> drag;
  };

  Pointer* Find(int id);
  const Pointer* Find(int id) const;
  /// The pointer's state, made at `at` (so its first delta is 0) when it is new.
  Pointer& Track(int id, const Vector2& at);
  /// Up (with a click when `click`), end of drag, exit, and a finger forgotten.
  void Release(int id, const Vector2& screenPos, bool click);
  void Forget(int id);
  PointerEventData DataFor(const Pointer& p, const Vector2& delta) const;
  /// Moves the pointer to `screenPos`, hit-tests and sends exit/enter when the hover target changes.
  PointerEventData Locate(Pointer& p, const Vector2& screenPos);
  void UpdateHover(Pointer& p, GameObject* hit, const PointerEventData& data);
  void BeginDragIfDue(Pointer& p, PointerEventData& data);
  void EndEditUnlessOn(GameObject* hit);

  Engine& _engine;
  // Boxed so a handler that reports another pointer cannot move the one being dispatched.
  std::vector<std::unique_ptr<Pointer>> _pointers;
  Ref<InputField> _focused;
};

}  // namespace engine
