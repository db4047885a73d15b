#include "game/menu/MenuBackKey.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "game/menu/QuitConfirmation.h"

namespace Warden {

void MenuBackKey::Update() {
  if (GetEngine().GetService<engine::Input>().GetKeyDown(engine::KeyCode::Escape)) Back();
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
      if (step.back) step.back();
      return;
    }
  }
  if (question) question->Open();
}

}  // namespace Warden
