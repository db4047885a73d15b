#pragma once
// A canvas on an 800×600 screen for the framework's UI classes (linear default ease, as at start-up), and a frame
// driver that can run a call inside a frame's Update, where events are normally raised.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIScreen.h"
#include "tests/support/FrameSteps.h"

namespace coretest {

using namespace engine;

/// Runs a queued call once, inside the next frame's Update.
struct InFrame : Behaviour {
  std::function<void()> next;
  void Update() override {
    if (auto f = std::exchange(next, nullptr)) f();
  }
};

struct CanvasFixture {
  Engine engine;
  GameObject* canvas = MakeCanvas();
  InFrame* inFrame = engine.CreateGameObject("driver")->AddComponent<InFrame>();
  std::vector<std::string> journal;

  GameObject* MakeCanvas() {
    TweenSettings tweens;
    tweens.DefaultEase = Ease::Linear;  // as the tween manager sets it at start-up
    engine.GetService<TweenSystem>().Configure(tweens);
    engine.GetService<UIScreen>().SetSize({800, 600});
    GameObject* g = engine.CreateGameObject("Canvas", true);
    g->AddComponent<Canvas>()->SetReferenceResolution({800, 600});
    return g;
  }
  /// A UI object under `parent` (the canvas when null) covering (x, y, w, h), on the UI layer.
  GameObject* Ui(const std::string& name, Rect r, GameObject* parent = nullptr) {
    GameObject* g = engine.CreateGameObject(name, true);
    g->transform()->SetParent((parent ? parent : canvas)->transform(), false);
    g->Layer = UILayer;
    RectTransform* rt = g->rectTransform();
    rt->SetAnchor({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({r.x + r.width / 2, r.y + r.height / 2});
    rt->SetSizeDelta({r.width, r.height});
    return g;
  }
  /// Runs `call` inside the next frame's Update, then that frame ends.
  void DuringFrame(std::function<void()> call, float dt = 1 / 60.0f) {
    inFrame->next = std::move(call);
    engine.Frame(dt);
  }
  void Frames(int n, float dt = 1 / 60.0f) { engine::test::StepFrames(engine, n, dt); }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

}  // namespace coretest
