/*
 * Lets a gamepad drive the UI by keeping one focused element. At the start of each frame it first
 * makes sure the focus is still usable, then turns pad input into moves or a press, and last
 * places the highlight. Candidates must accept clicks and be hit by a raycast at their own centre,
 * so covered elements are left out. A press is sent through the event system as a pointer going
 * down and up.
 */
#include "engine/ui/UiNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

constexpr float kStickPush = 0.5f;  // a stick pushed this far steps like the D-pad
constexpr float kFrameWidth = 4;    // pixels
const Color kFrameColor{1.0f, 0.85f, 0.2f, 1};

// Behaviours have their own enabled state to check; other components count as live when their
// object is active.
bool Live(Component* c) {
  if (auto* b = dynamic_cast<Behaviour*>(c)) return b->IsActiveAndEnabled();
  return c->gameObject()->ActiveInHierarchy();
}

// Takes clicks now: a live click handler (an interactable one for buttons and toggles) or a slider.
bool TakesClicks(const GameObject* g) {
  // The first live component that matches decides. A button that is not interactable answers false
  // even if another click handler follows it.
  for (auto& c : g->Components()) {
    if (!Live(c.get())) continue;
    if (auto* button = dynamic_cast<Button*>(c.get())) return button->Interactable();
    if (auto* toggle = dynamic_cast<Toggle*>(c.get())) return toggle->Interactable();
    if (auto* slider = dynamic_cast<Slider*>(c.get())) return slider->Interactable();
    if (dynamic_cast<IPointerClickHandler*>(c.get())) return true;
  }
  return false;
}

// Screen y points up, so Up is +1.
Vector2 Unit(UiNavigator::Direction d) {
  switch (d) {
    case UiNavigator::Direction::Up:
      return {0, 1};
    case UiNavigator::Direction::Down:
      return {0, -1};
    case UiNavigator::Direction::Left:
      return {-1, 0};
    case UiNavigator::Direction::Right:
      return {1, 0};
  }
  return {0, 0};
}

}  // namespace

UiNavigator::UiNavigator(Engine& engine)
    : _engine(engine), _input(engine.GetService<Input>()), _events(engine.GetService<EventSystem>()) {}

void UiNavigator::OnPhase(FramePhase phase) {
  if (phase != FramePhase::BeginFrame) return;
  if (_enabled && _input.PadConnected()) {
    KeepFocus();
    FollowPad();
  } else {
    // Forgetting the held direction makes one still pressed when navigation resumes count as new,
    // so it steps at once.
    _held = -1;
  }
  ShowHighlight();
}

Rect UiNavigator::ScreenRect(GameObject* target) const {
  RectTransform* rt = target->rectTransform();
  auto* canvas = target->GetComponentInParent<Canvas>();
  if (!rt || !canvas) return {};
  Canvas* root = canvas->RootCanvas();
  const Rect r = rt->CanvasRect();
  // Converts two opposite corners through the root canvas, which turns canvas units into pixels. A
  // target without a RectTransform or canvas has already returned an empty rectangle.
  const Vector2 a = root->CanvasToScreen({r.x, r.y}), b = root->CanvasToScreen({r.x + r.width, r.y + r.height});
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

bool UiNavigator::Reachable(GameObject* target) const {
  auto* canvas = target->GetComponentInParent<Canvas>();
  if (!canvas || canvas->RootCanvas()->RenderMode != CanvasRenderMode::ScreenSpace) return false;
  // The element that would take a click at the centre must be this one.
  for (GameObject* g = const_cast<EventSystem&>(_events).Raycast(ScreenRect(target).Center()); g;) {
    // The hit may be a child, such as a button's label, so the loop climbs until something takes
    // clicks. If that is another object, or nothing is found, the target is covered or out of
    // reach.
    if (TakesClicks(g)) return g == target;
    Transform* parent = g->transform()->Parent();
    g = parent ? parent->gameObject() : nullptr;
  }
  return false;
}

std::vector<GameObject*> UiNavigator::Targets() const {
  std::vector<GameObject*> out;
  // Layouts are brought up to date first, because the raycasts and the sorting below depend on
  // current rectangles.
  for (Canvas* canvas : _events.ScreenCanvasesInDrawOrder()) canvas->UpdateLayout();
  for (auto* rt : _engine.FindObjectsOfType<RectTransform>()) {
    GameObject* g = rt->gameObject();
    if (TakesClicks(g) && Reachable(g)) out.push_back(g);
  }
  // Reading order: a top edge at 300 comes before one at 200, while 300 and 299.5 count as one row
  // and go left to right.
  std::sort(out.begin(), out.end(), [this](GameObject* a, GameObject* b) {
    const Rect ra = ScreenRect(a), rb = ScreenRect(b);
    const float ta = ra.y + ra.height, tb = rb.y + rb.height;
    if (std::abs(ta - tb) > 1) return ta > tb;
    return ra.x < rb.x;
  });
  return out;
}

void UiNavigator::KeepFocus() {
  GameObject* focused = _focused.Get();
  if (focused && focused->ActiveInHierarchy() && TakesClicks(focused) && Reachable(focused)) {
    // Refreshed on each frame the focus holds, so the place is current if the element later
    // disappears.
    _lastFocusCentre = ScreenRect(focused).Center();
    return;
  }
  _focused = {};
  const std::vector<GameObject*> targets = Targets();
  if (targets.empty()) return;
  // The very first focus takes the first target in reading order.
  GameObject* pick = targets.front();
  if (_hadFocus) {
    // A panel closed or opened under the focus: stay near the place the player was looking.
    float best = std::numeric_limits<float>::max();
    for (GameObject* t : targets)
      if (float d = glm::length(ScreenRect(t).Center() - _lastFocusCentre); d < best) {
        best = d;
        pick = t;
      }
  }
  _focused = pick;
  _hadFocus = true;
  _lastFocusCentre = ScreenRect(pick).Center();
}

void UiNavigator::FollowPad() {
  const Vector2 stick(_input.GetPadAxis(GamepadAxis::LeftX), _input.GetPadAxis(GamepadAxis::LeftY));
  int held = -1;
  // One direction is chosen by this order, so a stick at (0.7, 0.7) means Up. Vertical wins over
  // horizontal, and the D-pad and stick count alike.
  if (_input.GetPadButton(GamepadButton::DPadUp) || stick.y > kStickPush)
    held = static_cast<int>(Direction::Up);
  else if (_input.GetPadButton(GamepadButton::DPadDown) || stick.y < -kStickPush)
    held = static_cast<int>(Direction::Down);
  else if (_input.GetPadButton(GamepadButton::DPadLeft) || stick.x < -kStickPush)
    held = static_cast<int>(Direction::Left);
  else if (_input.GetPadButton(GamepadButton::DPadRight) || stick.x > kStickPush)
    held = static_cast<int>(Direction::Right);
  // A press and release between two frames still steps once.
  static constexpr GamepadButton kPads[] = {GamepadButton::DPadUp, GamepadButton::DPadDown, GamepadButton::DPadLeft,
                                            GamepadButton::DPadRight};
  const double now = _engine.GetTime().UnscaledElapsed();
  // Runs just when nothing is held now; otherwise the same press would step here and again below.
  // The index is cast to Direction, so kPads must follow the order of that enum.
  if (held < 0)
    for (int d = 0; d < 4; ++d)
      if (_input.GetPadButtonDown(kPads[d])) {
        Move(static_cast<Direction>(d));
        break;
      }
  // A new direction steps at once and then waits RepeatDelay; after that it repeats every
  // RepeatInterval. The next time is counted from now, so a slow frame causes one step and not a
  // burst.
  if (held >= 0 && held != _held) {
    Move(static_cast<Direction>(held));
    _nextStep = now + RepeatDelay;
  } else if (held >= 0 && now >= _nextStep) {
    Move(static_cast<Direction>(held));
    _nextStep = now + RepeatInterval;
  }
  _held = held;
  // Comes after the moves, so a press in the same frame acts on the newly focused element.
  if (_input.GetPadButtonDown(GamepadButton::A)) Submit();
}

bool UiNavigator::StepSlider(Direction direction) {
  GameObject* focused = _focused.Get();
  auto* slider = focused ? focused->GetComponent<Slider>() : nullptr;
  if (!slider || (direction != Direction::Left && direction != Direction::Right)) return false;
  // The step is a share of the range: if SliderStep were 0.1, a 0..10 slider would move by 1.
  const float step = (slider->MaxValue() - slider->MinValue()) * SliderStep;
  slider->SetValue(slider->Value() + (direction == Direction::Right ? step : -step));
  // Reports the input as used even at the end of the range, so left and right do not leave a
  // slider; up and down do.
  return true;
}

void UiNavigator::Move(Direction direction) {
  // With nothing focused, the input is spent on finding a focus and does not also move it.
  if (!_focused.Get()) {
    KeepFocus();
    return;
  }
  if (StepSlider(direction)) return;
  const Vector2 from = ScreenRect(_focused.Get()).Center(), dir = Unit(direction);
  GameObject* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (GameObject* t : Targets()) {
    if (t == _focused.Get()) continue;
    const Vector2 v = ScreenRect(t).Center() - from;
    const float along = glm::dot(v, dir);
    // Drops elements behind the focus or level with it in the chosen direction.
    if (along <= 1) continue;
    // Straight ahead beats a nearer element off to the side.
    const float aside = std::abs(v.x * dir.y - v.y * dir.x);
    // Limits the search to a widening cone: 10 pixels ahead allows 60 to the side, 100 ahead
    // allows 240.
    if (aside > 2 * along + 40) continue;
    // Sideways distance costs double. Moving right, an element at (100, 0) scores 100 and beats a
    // nearer one at (60, 50), which scores 60 + 2 * 50 = 160.
    const float score = along + 2 * aside;
    if (score < bestScore) {
      bestScore = score;
      best = t;
    }
  }
  // With no candidate the focus stays put; it does not wrap around.
  if (best) {
    _focused = best;
    _lastFocusCentre = ScreenRect(best).Center();
  }
}

void UiNavigator::Focus(GameObject* target) {
  // A target that cannot be clicked right now is ignored and the present focus is kept.
  if (!target || !TakesClicks(target) || !Reachable(target)) return;
  _focused = target;
  _hadFocus = true;
  _lastFocusCentre = ScreenRect(target).Center();
}

void UiNavigator::Submit() {
  GameObject* focused = _focused.Get();
  // A slider sets its value from the pointer's place, so a press at its centre would jump it to
  // the middle.
  if (!focused || focused->GetComponent<Slider>()) return;
  const Vector2 at = ScreenRect(focused).Center();
  _events.PointerDown(PadPointerId, at);
  _events.PointerUp(PadPointerId, at);
}

bool UiNavigator::HighlightShown() const {
  GameObject* h = _highlight.Get();
  return h && h->ActiveSelf();
}

void UiNavigator::ShowHighlight() {
  GameObject* focused = _focused.Get();
  // The last input must have come from the gamepad, so using another device hides the frame while
  // the focus itself is kept.
  const bool show =
      _enabled && focused && _input.PadConnected() && _input.LastDevice() == InputDevice::Gamepad && Reachable(focused);
  GameObject* h = _highlight.Get();
  if (!show) {
    if (h) h->SetActive(false);
    return;
  }
  // Built on first need and kept across scene loads; afterwards it is just switched on, off and
  // moved.
  if (!h) {
    // Its own canvas over every other, in pixels; it takes no pointer, so hits pass through.
    h = _engine.CreateGameObject("Pad focus", true);
    _engine.DontDestroyOnLoad(h);
    auto* canvas = h->AddComponent<Canvas>();
    canvas->SortOrder = std::numeric_limits<int>::max();
    canvas->ScaleWithScreenSize = false;
    // Anchor pairs for the bottom, top, left and right edges, each stretched along one side of the
    // frame.
    static constexpr Vector2 kAnchors[4][2] = {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
    GameObject* frame = _engine.CreateGameObject("Frame", true);
    frame->transform()->SetParent(h->transform(), false);
    for (const auto& edge : kAnchors) {
      GameObject* side = _engine.CreateGameObject("Edge", true);
      side->transform()->SetParent(frame->transform(), false);
      RectTransform* rt = side->rectTransform();
      rt->SetAnchorMin(edge[0]);
      rt->SetAnchorMax(edge[1]);
      rt->SetSizeDelta(Vector2(kFrameWidth * 2));
      auto* image = side->AddComponent<Image>();
      image->SetColor(kFrameColor);
      image->SetReceivesPointer(false);
    }
    _highlight = h;
  }
  h->SetActive(true);
  const Rect r = ScreenRect(focused);
  // Finds the child by the name given at creation, so the two strings must match.
  RectTransform* frame = h->transform()->Find("Frame")->gameObject()->rectTransform();
  // With anchor and pivot at the bottom-left and no canvas scaling, the pixel rectangle can be
  // used directly as position and size.
  frame->SetAnchor({0, 0});
  frame->SetPivot({0, 0});
  frame->SetAnchoredPosition({r.x, r.y});
  frame->SetSizeDelta({r.width, r.height});
}

}  // namespace engine
