/*
 * Builds a world-space canvas under an opponent's root, with a dark back and a red fill stretched
 * over it. The holder and the fill go back to the caller, which wires them to the behaviour that
 * drives the bar.
 */
#include "content/prefabs/opponents/HealthBarCanvas.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace content {
namespace {

using engine::Vector2;

// Bar size in world units (a world-space canvas unit is a scene unit).
const Vector2 BarSize(0.9f, 0.1f);

engine::Image* Layer(engine::GameObject& canvas, const char* name, const engine::Color& color, const Vector2& inset) {
  engine::GameObject* g = canvas.GetEngine().CreateGameObject(name, true);
  g->transform()->SetParent(canvas.transform(), false);
  engine::RectTransform* rt = g->rectTransform();
  rt->SetAnchorMin(Vector2(0));
  rt->SetAnchorMax(Vector2(1));
  // The anchors span the whole parent, so the size delta is relative to its size: an inset of 0.02
  // makes the fill 0.88 by 0.08 on the 0.9 by 0.1 bar.
  rt->SetSizeDelta(-inset);
  auto* image = g->AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetReceivesPointer(false);
  return image;
}

}  // namespace

HealthBarCanvas::Parts HealthBarCanvas::Build(engine::GameObject& root, float height) {
  engine::GameObject* holder = root.GetEngine().CreateGameObject("HealthBar", true);
  holder->transform()->SetParent(root.transform(), false);
  holder->transform()->SetLocalPosition({0, height, 0});
  auto* canvas = holder->AddComponent<engine::Canvas>();
  canvas->RenderMode = engine::CanvasRenderMode::WorldSpace;
  holder->rectTransform()->SetSizeDelta(BarSize);
  Layer(*holder, "Back", engine::Color(0.08f, 0.08f, 0.08f, 0.8f), Vector2(0));
  engine::Image* fill = Layer(*holder, "Fill", engine::Color(0.85f, 0.12f, 0.1f, 1), Vector2(0.02f));
  // A Filled image empties toward its left edge while its rectangle keeps its size.
  fill->Type = engine::ImageType::Filled;
  fill->Method = engine::FillMethod::Horizontal;
  fill->Origin = engine::FillOrigin::Left;
  return {holder, fill};
}

}  // namespace content
