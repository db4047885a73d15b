// links: engine_ui
// Cost of finding the element under a pointer and of a full tap on a HUD-sized canvas: several
// panels of buttons, most hidden, as a mission's touch controls and panels stand.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIScreen.h"

namespace {

using namespace engine;

struct Hud {
  Engine engine;
  EventSystem& events = engine.GetService<EventSystem>();
  int clicks = 0;

  /// `panels` panels of `buttons` buttons (each an image with a label image); only the last
  /// two panels are active.
  Hud(int panels, int buttons) {
    engine.GetService<UIScreen>().SetSize({1920, 1080});
    GameObject* root = engine.CreateGameObject("Canvas", true);
    root->AddComponent<Canvas>()->SetReferenceResolution({1280, 720});
    for (int p = 0; p < panels; ++p) {
      GameObject* panel = Child(root, "panel" + std::to_string(p), {0, 0}, {1280, 720});
      for (int b = 0; b < buttons; ++b) {
        GameObject* button = Child(panel, "button", {float(b % 10) * 120, float(b / 10) * 70}, {100, 60});
        button->AddComponent<Image>();
        button->AddComponent<Button>()->onClick.Subscribe(nullptr, [this] { ++clicks; });
        Child(button, "label", {10, 10}, {80, 40})->AddComponent<Image>()->SetReceivesPointer(false);
      }
      panel->SetActive(p >= panels - 2);
    }
  }
  GameObject* Child(GameObject* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* g = engine.CreateGameObject(name, true);
    g->transform()->SetParent(parent->transform(), false);
    RectTransform* rt = g->rectTransform();
    rt->SetAnchor({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    return g;
  }
};

// About 300 objects (10 panels × 10 buttons × 3), the point over the bottom-left button.
void BM_RaycastHud(benchmark::State& state) {
  Hud hud(10, 10);
  for (auto _ : state) benchmark::DoNotOptimize(hud.events.Raycast({75, 45}));
  state.counters["objects"] = 10 * 10 * 3;
}
BENCHMARK(BM_RaycastHud);

// Down and up on a button: two hit tests plus the handler searches and the click.
void BM_TapButton(benchmark::State& state) {
  Hud hud(10, 10);
  for (auto _ : state) {
    hud.events.PointerDown(0, {75, 45});
    hud.events.PointerUp(0, {75, 45});
  }
  if (hud.clicks != static_cast<int>(state.iterations())) state.SkipWithError("a tap did not click");
}
BENCHMARK(BM_TapButton);

}  // namespace

BENCHMARK_MAIN();
