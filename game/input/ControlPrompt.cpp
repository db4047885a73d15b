/*
 * Keeps a label's wording in step with the device used last. Update rewrites the label only when
 * that device differs from _shown; OnEnable empties _shown, which differs from every device, so
 * the next Update writes. Bindings are loaded at each keyboard write, not watched in between.
 */
#include "game/input/ControlPrompt.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace Warden {

std::string ControlPrompt::Fill(const std::string& keyboard, const KeyBindings& bindings, const engine::Input& input) {
  std::string out = keyboard;
  for (int i = 0; i < KeyBindings::ActionCount; ++i) {
    const auto action = static_cast<KeyBindings::Action>(i);
    const std::string token = "{" + std::string(KeyBindings::NameOf(action)) + "}";
    const std::string label = KeyBindings::LabelOf(bindings.Of(action), input);
    // The search goes on behind the inserted label, so a label containing its own token could not
    // loop forever. In "Hold {Fire}" the token is at 5; after "MOUSE LEFT", 10 characters, the
    // search resumes at 15.
    for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at + label.size()))
      out.replace(at, token.size(), label);
  }
  return out;
}

void ControlPrompt::OnEnable() {
  // The bindings may have changed while the prompt was hidden; the next Update shows them.
  _shown.reset();
}

void ControlPrompt::Update() {
  const engine::InputDevice device = GetEngine().GetService<engine::Input>().LastDevice();
  if (device != _shown) Show(device);
}

void ControlPrompt::Show(engine::InputDevice device) {
  // Recorded before the label test, so a prompt without a label does not try again every frame.
  _shown = device;
  engine::Text* label = text.Get();
  if (!label) return;
  label->SetText(device == engine::InputDevice::Gamepad
                     ? pad
                     : Fill(keyboard, KeyBindings::Load(), GetEngine().GetService<engine::Input>()));
}

}  // namespace Warden
