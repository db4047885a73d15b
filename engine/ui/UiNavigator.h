#pragma once
// Moves a focus over the UI with a game controller: the D-pad or the left stick steps to the
// nearest element that takes clicks in the pushed direction, A clicks it, left and right move a
// focused slider. Only elements a pointer could reach at their centre take part, so whatever a
// panel covers is left out. A frame over the focused element shows while the pad is the device
// in use. The first canvas creates it, after PointerInputRouter.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"

namespace engine {

class Engine;
class EventSystem;
class Input;

class UiNavigator : public Service {
 public:
  /// The pointer id the pad's clicks use.
  static constexpr int PadPointerId = -2;
  /// A held direction steps again after this many seconds, then every RepeatInterval.
  static constexpr float RepeatDelay = 0.4f, RepeatInterval = 0.15f;
  /// Share of a slider's range one step moves it.
  static constexpr float SliderStep = 0.05f;

  enum class Direction { Up, Down, Left, Right };

  explicit UiNavigator(Engine& engine);
  /// At BeginFrame, after the pointers: follows the pad.
  void OnPhase(FramePhase phase) override;

  /// On by default; off leaves the pad's buttons to play (the game's live play) and hides the frame.
  void SetEnabled(bool on) { _enabled = on; }
  bool Enabled() const { return _enabled; }

  /// The focused element, or null.
  GameObject* Focused() const { return _focused.Get(); }
  /// Focuses the nearest reachable element from the focused one in `direction`; a focused
  /// slider moves instead for left and right. Without a focus, takes the first element.
  void Move(Direction direction);
  /// Puts the focus on `target` (a screen choosing where the pad starts); ignored when it
  /// cannot be reached.
  void Focus(GameObject* target);
  /// Clicks the focused element as a pointer would.
  void Submit();
  /// Elements that take clicks and that a pointer reaches at their centre now, top-left first.
  std::vector<GameObject*> Targets() const;
  /// Whether the focus frame shows now.
  bool HighlightShown() const;

 private:
  bool Reachable(GameObject* target) const;
  /// Screen rectangle of an element, pixels.
  Rect ScreenRect(GameObject* target) const;
  /// Keeps the focus on a reachable element (the nearest one to where it was when it went away).
  void KeepFocus();
  void FollowPad();
  bool StepSlider(Direction direction);
  void ShowHighlight();

  Engine& _engine;
  Input& _input;
  EventSystem& _events;
  bool _enabled = true;
  Ref<GameObject> _focused;
  Vector2 _lastFocusCentre{0};
  bool _hadFocus = false;
  // The direction held and when it steps next (unscaled seconds).
  int _held = -1;
  double _nextStep = 0;
  Ref<GameObject> _highlight;
};

}  // namespace engine
