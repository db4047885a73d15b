/*
 * Turns a list of clips into an animator controller that moves panels by setting their anchored
 * positions. Build records where each rectangle rests, adds the Idle and Hidden states that hold
 * panels in place, then one state per clip that leads back to one of those two. The panels must
 * already be laid out when Build runs, since the positions are captured then.
 */
#include "content/prefabs/menu/PanelAnimations.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace content {

using namespace engine;

namespace {

struct Pose {
  Ref<RectTransform> rect;
  Vector2 rest;
  Vector2 hidden;
};

float EaseOut(float p) { return 1 - (1 - p) * (1 - p) * (1 - p); }
float EaseIn(float p) { return p * p * p; }

void Place(const Ref<RectTransform>& rect, Vector2 position) {
  if (rect) rect->SetAnchoredPosition(position);
}

}  // namespace

std::shared_ptr<AnimatorController> PanelAnimations::Build(const std::vector<Clip>& clips,
                                                           const std::string& firstState, bool hideAfterOut) {
  auto controller = std::make_shared<AnimatorController>();
  auto& layer = controller->BaseLayer();
  auto poses = std::make_shared<std::vector<Pose>>();
  // Shakes are left out because they finish at rest by themselves. A panel with two slides gets
  // two entries, and in Hidden the later one wins if their offsets differ.
  for (const Clip& clip : clips)
    if (clip.rect && clip.kind != Kind::Shake)
      poses->push_back({clip.rect, clip.rect->AnchoredPosition(), clip.rect->AnchoredPosition() + clip.offset});
  auto restOf = [poses](const Clip& clip) { return clip.rect ? clip.rect->AnchoredPosition() : Vector2(0); };

  layer.AddState("Idle", 1, true).Animate = [poses](GameObject&, float, float) {
    for (const Pose& p : *poses) Place(p.rect, p.rest);
  };
  layer.AddState("Hidden", 1, true).Animate = [poses](GameObject&, float, float) {
    for (const Pose& p : *poses) Place(p.rect, p.hidden);
  };
  layer.DefaultState = firstState;

  for (const Clip& clip : clips) {
    // A clip without a rectangle still gets its state and transition; Place just moves nothing.
    AnimatorState& state = layer.AddState(clip.name, clip.length);
    const Ref<RectTransform> rect(clip.rect);
    const Vector2 rest = restOf(clip);
    const Vector2 offset = clip.offset;
    // The part of the state spent moving: 0.45 of 0.6 seconds gives 0.75. At t = 0.375 a slide in
    // is halfway through its move, EaseOut gives 0.875, and an eighth of the offset is left.
    const float share = clip.length > 0 ? std::min(1.0f, clip.moveSeconds / clip.length) : 1;
    switch (clip.kind) {
      case Kind::SlideIn:
        state.Animate = [rect, rest, offset, share](GameObject&, float t, float) {
          Place(rect, rest + offset * (1 - EaseOut(std::min(1.0f, t / share))));
        };
        state.AddTransition("Idle").AtExitTime(1);
        break;
      case Kind::SlideOut:
        state.Animate = [rect, rest, offset, share](GameObject&, float t, float) {
          Place(rect, rest + offset * EaseIn(std::min(1.0f, t / share)));
        };
        // Hidden keeps the panel at the offset where the slide ended; Idle puts it back at rest as
        // soon as the state is over.
        state.AddTransition(hideAfterOut ? "Hidden" : "Idle").AtExitTime(1);
        break;
      case Kind::Shake:
        state.Animate = [rect, rest](GameObject&, float t, float) {
          // Five full swings, starting at up to 16 units and shrinking to nothing at t = 1, so the
          // change to Idle shows no jump.
          const float swing = std::sin(t * 6.2831853f * 5) * 16 * (1 - t);
          Place(rect, rest + Vector2(swing, 0));
        };
        state.AddTransition("Idle").AtExitTime(1);
        break;
    }
  }
  return controller;
}

Animator* PanelAnimations::Attach(GameObject& object, std::shared_ptr<AnimatorController> controller) {
  auto* animator = object.AddComponent<Animator>();
  animator->UnscaledTime = true;
  animator->SetController(std::move(controller));
  return animator;
}

}  // namespace content
