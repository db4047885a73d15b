#pragma once
// The key bindings page of the settings: one row per action showing its key as the keyboard
// layout names it. Clicking a row waits for the next key or mouse button and binds it; an input
// another action held is swapped onto that action, and the notice says so. Escape gives up the
// wait (unless it is the pause action waiting) and does nothing else (BindingCapture).
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/input/KeyBindings.h"

namespace Warden {

class KeyBindingsPanel : public engine::Behaviour {
 public:
  /// The key label of each action, by KeyBindings::Action index.
  std::vector<engine::Ref<engine::Text>> keyTexts;
  /// One line about the last change ("C was on Crouch: Crouch now uses X").
  engine::Ref<engine::Text> noticeText;

  /// Shows the stored bindings and clears the notice.
  void Refresh();
  /// Waits for the next input to bind to `action`.
  void OnRowClick(KeyBindings::Action action);
  /// Forgets every stored binding.
  void OnResetClick();
  /// The action waiting for an input, if any.
  std::optional<KeyBindings::Action> Waiting() const { return _waiting; }
  /// How `input` is shown: the layout's key name, or "MOUSE LEFT" / "MOUSE RIGHT" / "MOUSE MIDDLE".
  std::string LabelOf(const engine::InputBinding& input) const;

  /// Binds the first input of the frame while one is awaited.
  void Update() override;
  void Start() override;
  /// A page closed while waiting gives the wait up.
  void OnDisable() override;

 private:
  void StopWaiting();
  void Bind(const engine::InputBinding& input);
  void ShowRows(const KeyBindings& bindings);

  std::optional<KeyBindings::Action> _waiting;
  double _boundAt = -1;    // unscaled time of the last binding
  int _waitingSince = -1;  // frame the wait began
};

}  // namespace Warden
