#pragma once
// A label that names controls for the device the player used last: its keyboard text with each
// action's name in braces replaced by what the action is bound to now ("{Fire}" reads
// "MOUSE LEFT"), or its pad text once a pad was the last device touched. It follows a change of
// device within the frame.
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/input/Gamepad.h"
#include "engine/ui/Text.h"
#include "game/input/KeyBindings.h"

namespace engine {
class Input;
}

namespace Warden {

class ControlPrompt : public engine::Behaviour {
 public:
  /// The label written to.
  engine::Ref<engine::Text> text;
  /// Shown while the keyboard and mouse were used last; "{Move forward}" and the like name keys.
  std::string keyboard;
  /// Shown while the pad was used last.
  std::string pad;

  /// Forgets what it showed, so the next Update shows the bindings stored now.
  void OnEnable() override;
  /// Shows the text of the device in use when it changed or the prompt came back.
  void Update() override;

  /// `keyboard` with every "{Action name}" of KeyBindings replaced by its label in `bindings`.
  static std::string Fill(const std::string& keyboard, const KeyBindings& bindings, const engine::Input& input);

 private:
  void Show(engine::InputDevice device);

  std::optional<engine::InputDevice> _shown;
};

}  // namespace Warden
