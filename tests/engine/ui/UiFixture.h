/*
 * Builds the scene the UI tests run in and turns pointer events into text they can compare.
 * UiFixture owns the engine, takes the event system from it and places elements under its canvas;
 * Record attaches a PointerRecorder that writes into the fixture's journal, and Take hands that
 * journal over. Input goes in through events or Tap, and the order of the entries is the order in
 * which the handlers ran.
 */
#pragma once
// A tiny UI scene: an 800×600 screen, one canvas at the same reference resolution (one canvas
// unit per pixel), and helpers to place elements by their rectangle.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIScreen.h"

namespace uitest {

using namespace engine;

/// Records every pointer event as "name.Event" into a shared journal.
struct PointerRecorder : Behaviour,
                         IPointerDownHandler,
                         IPointerUpHandler,
                         IPointerClickHandler,
                         IPointerEnterHandler,
                         IPointerExitHandler,
                         IBeginDragHandler,
                         IDragHandler,
                         IEndDragHandler {
  // Borrowed, not owned: the journal must outlive the recorder's last event.
  std::vector<std::string>* journal;
  explicit PointerRecorder(std::vector<std::string>* j) : journal(j) {}
  void Note(const char* what, const PointerEventData& d) {
    // A negative pointer id is left out: on an object named a, id 0 gives "a.Down#0" and id -1
    // gives "a.Down".
    journal->push_back(gameObject()->Name + "." + what + (d.PointerId >= 0 ? "#" + std::to_string(d.PointerId) : ""));
  }
  void OnPointerDown(const PointerEventData& d) override { Note("Down", d); }
  void OnPointerUp(const PointerEventData& d) override { Note("Up", d); }
  void OnPointerClick(const PointerEventData& d) override { Note("Click", d); }
  void OnPointerEnter(const PointerEventData& d) override { Note("Enter", d); }
  void OnPointerExit(const PointerEventData& d) override { Note("Exit", d); }
  void OnBeginDrag(const PointerEventData& d) override { Note("BeginDrag", d); }
  void OnDrag(const PointerEventData& d) override { Note("Drag", d); }
  void OnEndDrag(const PointerEventData& d) override { Note("EndDrag", d); }
};

struct UiFixture {
  // Declared first because events and canvas are initialised from it, in declaration order.
  Engine engine;
  EventSystem& events = engine.GetService<EventSystem>();
  Canvas* canvas = MakeCanvas("Canvas", 0);
  std::vector<std::string> journal;

  UiFixture() { engine.GetService<UIScreen>().SetSize({800, 600}); }

  Canvas* MakeCanvas(const std::string& name, int sortOrder) {
    GameObject* g = engine.CreateGameObject(name, true);
    auto* c = g->AddComponent<Canvas>();
    c->SetReferenceResolution({800, 600});
    c->SortOrder = sortOrder;
    return c;
  }
  /// An element with an image covering (x, y, w, h) of its parent (bottom-left anchored).
  GameObject* Element(const std::string& name, Rect r, GameObject* parent = nullptr) {
    GameObject* g = engine.CreateGameObject(name, true);
    g->transform()->SetParent((parent ? parent : canvas->gameObject())->transform(), false);
    RectTransform* rt = g->rectTransform();
    // With anchor and pivot both at the bottom left, position and size delta are the rectangle
    // itself: {100, 100, 200, 20} spans x 100 to 300 and y 100 to 120.
    rt->SetAnchor({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({r.x, r.y});
    rt->SetSizeDelta({r.width, r.height});
    g->AddComponent<Image>();
    return g;
  }
  PointerRecorder* Record(GameObject* g) { return g->AddComponent<PointerRecorder>(&journal); }
  void Tap(int id, Vector2 p) {
    events.PointerDown(id, p);
    events.PointerUp(id, p);
  }
  // Empties the journal as it returns it, so the next call yields just the later events.
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

}  // namespace uitest
