#include "content/prefabs/panels/SaveFailureCanvas.h"

#include "content/prefabs/panels/UiKit.h"
#include "engine/ui/Canvas.h"
#include "game/mission/SaveFailureNotice.h"

namespace content {

engine::GameObject* SaveFailureCanvas::Place(engine::Engine& e) {
  engine::GameObject* g = e.CreateGameObject("Save Failure Canvas", true);
  auto* canvas = g->AddComponent<engine::Canvas>();
  canvas->SetReferenceResolution({1280, 720});
  canvas->SetMatchWidthOrHeight(1);
  canvas->SortOrder = SortOrder;
  // Below the ad banner's strip and the menu's top bar under it, and clear of the radar.
  engine::GameObject* panel = UiKit::Rect(e, "SaveFailureNotice", g->transform(), {0.5f, 1}, {0, -215}, {820, 80});
  UiKit::Fill(panel, {0.5f, 0.1f, 0.08f, 0.92f});
  engine::Text* label = UiKit::Label(e, panel->transform(), "", 20);
  panel->SetActive(false);
  auto* notice = g->AddComponent<Warden::SaveFailureNotice>();
  notice->panel = panel;
  notice->label = label;
  return g;
}

}  // namespace content
