/*
 * Turns one press of the back key into a single action, taking the first that applies: stay, step
 * back, ask, or quit.
 */
#include "game/menu/MenuBackKey.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/input/BindingCapture.h"
#include "game/menu/QuitConfirmation.h"

namespace Warden {

void MenuBackKey::Update() {
  const engine::Input& input = GetEngine().GetService<engine::Input>();
  if (BindingCapture::Active(GetTime().FrameCount())) return;
  if (input.GetKeyDown(engine::KeyCode::Escape) || input.GetPadButtonDown(engine::GamepadButton::B)) Back();
}

void MenuBackKey::Back() {
  QuitConfirmation* question = quit.Get();
  if (question && question->IsOpen()) {
    question->OnStay();
    return;
  }
  for (const Step& step : steps) {
    engine::GameObject* panel = step.panel.Get();
    if (panel && panel->ActiveSelf()) {
      // An active panel with no back action still uses up the press, so neither the panels below
      // it nor the quit question react.
      if (step.back) step.back();
      return;
    }
  }
  if (question)
    question->Open();
  else
    GetEngine().Quit();
}

}  // namespace Warden
