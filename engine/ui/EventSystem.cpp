/*
 * Turns reported pointers into handler calls. Each report finds or makes the pointer's record,
 * then Locate moves it, hit-tests and settles the hover, and the event goes to the nearest live
 * handler at or above the hit. A press stores its targets in the record, where later moves and the
 * release read them, so a drag or an up needs a down before it. Targets are kept as Refs because a
 * handler may destroy objects between two events. Text and keys skip the hit test and go to the
 * one focused field.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/ActiveComponents.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

namespace {

// A Behaviour must also be enabled; for other components an active object is enough.
bool Live(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) return b->IsActiveAndEnabled();
  return c->gameObject()->ActiveInHierarchy();
}

// A disabled handler does not count, so FindHandler goes on to the parent.
template <class H>
bool HasHandler(const GameObject* g) {
  for (auto& c : g->Components())
    if (dynamic_cast<H*>(c.get()) && Live(c.get())) return true;
  return false;
}

/// The nearest object at or above `from` with a live handler of type H.
template <class H>
GameObject* FindHandler(GameObject* from) {
  for (Transform* t = from ? from->transform() : nullptr; t; t = t->Parent())
    if (HasHandler<H>(t->gameObject())) return t->gameObject();
  return nullptr;
}

/// Calls `call` on every live H of `g`; handlers may deactivate or destroy anything meanwhile.
template <class H, class F>
void Send(GameObject* g, F&& call) {
  if (!g) return;
  // Collected before the first call, since a handler that adds or removes components would upset a
  // loop over Components(). Each Ref is resolved and tested again right before its own call, so a
  // component switched off by an earlier handler is skipped.
  std::vector<Ref<Component>> targets;
  for (auto& c : g->Components())
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (auto& ref : targets)
    if (Component* c = ref.Get(); c && Live(c)) call(*dynamic_cast<H*>(c));
}

// Tries the last child first and the object itself last, so the element drawn on top wins. A child
// is tested even when the point lies outside its parent's rectangle, while an inactive object
// hides its whole subtree.
GameObject* HitIn(GameObject* g, const Vector2& point) {
  if (!g->ActiveInHierarchy()) return nullptr;
  const auto& children = g->transform()->Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (GameObject* hit = HitIn((*it)->gameObject(), point)) return hit;
  RectTransform* rt = g->rectTransform();
  if (!rt) return nullptr;
  for (Graphic* graphic : g->GetComponents<Graphic>())
    if (graphic->IsActiveAndEnabled() && graphic->ReceivesPointer() && rt->CanvasRect().Contains(point)) return g;
  return nullptr;
}

// Hover belongs to the nearest object with an enter or exit handler, not to the hit element.
// Moving from a button's icon to its label, neither having such handlers, still yields the button,
// so no exit or enter is sent.
GameObject* HoverTarget(GameObject* hit) {
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->Parent())
    if (HasHandler<IPointerEnterHandler>(t->gameObject()) || HasHandler<IPointerExitHandler>(t->gameObject()))
      return t->gameObject();
  return nullptr;
}

}  // namespace

std::vector<Canvas*> EventSystem::ScreenCanvasesInDrawOrder() const {
  // Active canvases keep a list of themselves, so a pointer event never walks the scene.
  std::vector<Canvas*> canvases;
  for (Canvas* c : _engine.GetService<ActiveComponents<Canvas>>().Members())
    if (c->IsEnabled() && c->RenderMode == CanvasRenderMode::ScreenSpace && c->IsRootCanvas()) canvases.push_back(c);
  // The renderer's order: by sort order, equal ones in the order they were made.
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    // std::sort may reorder equal elements, so the instance id settles ties and keeps the order
    // the same from call to call.
    if (a->SortOrder != b->SortOrder) return a->SortOrder < b->SortOrder;
    return a->gameObject()->GetInstanceID() < b->gameObject()->GetInstanceID();
  });
  return canvases;
}

// Walks the draw order backwards so the top canvas answers first. Layout is updated before each
// test so that the rectangles compared are current.
GameObject* EventSystem::Raycast(const Vector2& screenPos) {
  auto canvases = ScreenCanvasesInDrawOrder();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    (*it)->UpdateLayout();
    if (GameObject* hit = HitIn((*it)->gameObject(), (*it)->ScreenToCanvas(screenPos))) return hit;
  }
  return nullptr;
}

EventSystem::Pointer* EventSystem::Find(int id) {
  for (auto& p : _pointers)
    if (p->id == id) return p.get();
  return nullptr;
}

const EventSystem::Pointer* EventSystem::Find(int id) const {
  for (auto& p : _pointers)
    if (p->id == id) return p.get();
  return nullptr;
}

EventSystem::Pointer& EventSystem::Track(int id, const Vector2& at) {
  if (Pointer* p = Find(id)) return *p;
  Pointer& p = *_pointers.emplace_back(std::make_unique<Pointer>());
  p.id = id;
  p.position = at;
  return p;
}

void EventSystem::Forget(int id) {
  std::erase_if(_pointers, [id](const std::unique_ptr<Pointer>& p) { return p->id == id; });
}

PointerEventData EventSystem::DataFor(const Pointer& p, const Vector2& delta) const {
  PointerEventData d;
  d.PointerId = p.id;
  d.Position = p.position;
  d.Delta = delta;
  d.PressPosition = p.pressPosition;
  d.Hit = p.hit.Get();
  d.PointerPress = p.press.Get();
  d.Dragging = p.dragging;
  return d;
}

// The delta is taken before the position is overwritten. Enter and exit handlers run in here, so
// callers read p.hit again afterwards.
PointerEventData EventSystem::Locate(Pointer& p, const Vector2& screenPos) {
  Vector2 delta = screenPos - p.position;
  p.position = screenPos;
  p.hit = Raycast(screenPos);
  PointerEventData data = DataFor(p, delta);
  UpdateHover(p, p.hit.Get(), data);
  return data;
}

void EventSystem::UpdateHover(Pointer& p, GameObject* hit, const PointerEventData& data) {
  GameObject* target = HoverTarget(hit);
  if (target == p.hover.Get()) return;
  GameObject* old = p.hover.Get();
  // Stored before the sends, so a handler that reports this pointer again is compared with the new
  // target and the exit is not repeated.
  p.hover = target;
  Send<IPointerExitHandler>(old, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
  Send<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

// Walks up from the hit, so pressing a child of the field keeps the edit going. A press on nothing
// ends it.
void EventSystem::EndEditUnlessOn(GameObject* hit) {
  InputField* field = _focused.Get();
  if (!field) return;
  for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->Parent())
    if (t->gameObject() == field->gameObject()) return;
  field->EndEdit();
}

// Enter and exit go out first, then the old field's edit ends, then the down is sent. A pressed
// field therefore takes the focus after the previous one has finished.
void EventSystem::PointerDown(int id, const Vector2& screenPos) {
  if (Pointer* existing = Find(id); existing && existing->down) {
    Log::Warning("UI", "pointer " + std::to_string(id) + " went down while already down; ignored");
    return;
  }
  Pointer& p = Track(id, screenPos);
  p.pressPosition = screenPos;
  PointerEventData data = Locate(p, screenPos);
  p.down = true;
  p.dragging = false;
  p.eligibleForClick = true;
  GameObject* hit = p.hit.Get();
  EndEditUnlessOn(hit);
  GameObject* press = FindHandler<IPointerDownHandler>(hit);
  p.clickTarget = FindHandler<IPointerClickHandler>(hit);
  // Without a down handler the click target counts as pressed, so PointerPress names it and
  // OnPointerUp can reach it. The down itself still goes only to `press`.
  p.press = press ? press : p.clickTarget.Get();
  p.drag = FindHandler<IDragHandler>(hit);
  data.PointerPress = p.press.Get();
  Send<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::BeginDragIfDue(Pointer& p, PointerEventData& data) {
  GameObject* drag = p.drag.Get();
  if (!drag || p.dragging) return;
  bool threshold = true;
  // One live handler that declines the threshold is enough to start the drag on the first move.
  Send<IDragHandler>(drag, [&](IDragHandler& h) { threshold = threshold && h.UsesDragThreshold(); });
  // Pressed at (100, 100), a move to (103, 104) is 5 pixels and waits; (106, 108) is exactly 10
  // and begins the drag.
  if (threshold && glm::length(p.position - p.pressPosition) < DragThreshold) return;
  p.dragging = true;
  data.Dragging = true;
  // A drag taken by another object than the pressed one ends that press without a click.
  if (GameObject* press = p.press.Get(); press && press != drag) {
    // Sent while the data still names the pressed object. Clearing the press afterwards keeps
    // Release from sending it a second up.
    Send<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    p.press.Reset();
    p.eligibleForClick = false;
    data.PointerPress = nullptr;
  }
  Send<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

void EventSystem::PointerMove(int id, const Vector2& screenPos) {
  Pointer* existing = Find(id);
  if (id != MouseId && (!existing || !existing->down)) {
    Log::Warning("UI", "finger " + std::to_string(id) + " moved without being down; ignored");
    return;
  }
  Pointer& p = Track(id, screenPos);
  PointerEventData data = Locate(p, screenPos);
  if (!p.down) return;
  BeginDragIfDue(p, data);
  // The move that begins a drag also delivers its first OnDrag, right after OnBeginDrag.
  if (p.dragging) Send<IDragHandler>(p.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(int id, const Vector2& screenPos) {
  const Pointer* existing = Find(id);
  if (!existing || !existing->down) {
    Log::Warning("UI", "pointer " + std::to_string(id) + " went up without being down; ignored");
    return;
  }
  Release(id, screenPos, true);
}

void EventSystem::PointerCancel(int id) {
  const Pointer* existing = Find(id);
  if (existing && existing->down) Release(id, existing->position, false);
}

// The pointer must be known, as the result of Find is used untested; both callers check that
// first. Handlers hear of hover changes, then the up, the click and the end of the drag.
void EventSystem::Release(int id, const Vector2& screenPos, bool click) {
  Pointer& p = *Find(id);
  PointerEventData data = Locate(p, screenPos);
  // Cleared before the up is sent, so IsPointerDown answers false inside that handler and the
  // later ones.
  p.down = false;
  Send<IPointerUpHandler>(p.press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  // Looked up afresh at the release point: pressing a button's label and releasing on its icon
  // still clicks, as both lead to the same object. A drag by the pressed object itself leaves the
  // click possible.
  GameObject* clicked = click ? FindHandler<IPointerClickHandler>(p.hit.Get()) : nullptr;
  if (p.eligibleForClick && clicked && clicked == p.clickTarget.Get())
    Send<IPointerClickHandler>(clicked, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  if (p.dragging) Send<IEndDragHandler>(p.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
  // Handlers may have sent pointers of their own; look this one up again.
  Pointer* again = Find(id);
  if (!again) return;
  again->dragging = false;
  again->press.Reset();
  again->clickTarget.Reset();
  again->drag.Reset();
  // The mouse keeps its record and its hover. A lifted finger is nowhere, so it gets its exit
  // before the record goes.
  if (id == MouseId) return;
  UpdateHover(*again, nullptr, data);
  Forget(id);
}

// Passing the stored position gives a delta of 0.
void EventSystem::RefreshHover(int id) {
  if (Pointer* p = Find(id)) Locate(*p, p->position);
}

void EventSystem::TextInput(std::string_view utf8) {
  if (InputField* field = _focused.Get()) field->ReceiveText(utf8);
}

void EventSystem::KeyDown(EditKey key) {
  if (InputField* field = _focused.Get()) field->ReceiveKey(key);
}

// Answers from the last hit test without making a new one.
bool EventSystem::IsPointerOverElement(int id) const {
  const Pointer* p = Find(id);
  return p && p->hit.Get();
}

bool EventSystem::IsPointerDown(int id) const {
  const Pointer* p = Find(id);
  return p && p->down;
}

void EventSystem::SetFocus(InputField* field) {
  InputField* current = _focused.Get();
  if (current == field) return;
  // Replaced before the old field ends its edit: EndEdit calls ReleaseFocus, which then no longer
  // matches and leaves the new focus alone.
  _focused = field;
  if (current) current->EndEdit();
}

void EventSystem::ReleaseFocus(InputField* field) {
  if (_focused.Get() == field) _focused.Reset();
}

}  // namespace engine
