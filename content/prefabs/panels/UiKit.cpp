/*
 * Builds UI objects in layers: Rect creates and parents an object, Stretch makes one that follows
 * its parent's size, and Fill, Label, Button and Slider put images, text and input on top. Nothing
 * is remembered between calls; what is built lives in the engine, and callers get plain pointers
 * to it. In buttons and sliders only the root image takes pointer hits, so a press on the caption,
 * fill or handle reaches the control itself.
 */
#include "content/prefabs/panels/UiKit.h"

#include "engine/ads/AdBanner.h"
#include "game/ads/AdsController.h"
#include "game/core/ButtonColor.h"

namespace content {

using namespace engine;

GameObject* UiKit::Rect(Engine& e, const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                        Vector2 size) {
  GameObject* g = e.CreateGameObject(name, true);
  g->transform()->SetParent(parent, false);
  RectTransform* rt = g->rectTransform();
  rt->SetAnchor(anchor);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
  return g;
}

GameObject* UiKit::Stretch(Engine& e, const std::string& name, Transform* parent) {
  GameObject* g = Rect(e, name, parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // With the anchors on opposite corners, the size becomes a difference from the parent's size.
  // Zero therefore matches the parent exactly, while Backdrop's 2000 turns a 1280×720 parent into
  // 3280×2720.
  g->rectTransform()->SetAnchorMin({0, 0});
  g->rectTransform()->SetAnchorMax({1, 1});
  return g;
}

void UiKit::KeepToSafeArea(Canvas& canvas) {
  canvas.KeepToSafeArea = true;
  canvas.ReservedTop = AdBanner::Dimensions(Warden::AdsController::BannerSize).y;
  canvas.UpdateLayout();
}

Image* UiKit::Backdrop(Engine& e, Transform* parent, Color color) {
  GameObject* g = Stretch(e, "Backdrop", parent);
  // Wider than any inset, so the shade still meets the screen's edges.
  g->rectTransform()->SetSizeDelta({2000, 2000});
  return Fill(g, color, true);
}

Image* UiKit::Fill(GameObject* g, Color color, bool receives) {
  auto* image = g->AddComponent<Image>();
  image->SetColor(color);
  image->SetReceivesPointer(receives);
  return image;
}

Text* UiKit::Label(Engine& e, Transform* parent, const std::string& text, int size, Color color,
                   TextAlignment alignment) {
  auto* t = Stretch(e, "Label", parent)->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->Alignment = alignment;
  t->SetReceivesPointer(false);
  return t;
}

GameObject* UiKit::Button(Engine& e, Transform* parent, const std::string& caption, Vector2 anchor, Vector2 position,
                          Vector2 size, std::function<void()> onClick, Color color) {
  // The caption is also the object's name, so rewording a button renames its object.
  GameObject* g = Rect(e, caption, parent, anchor, position, size);
  Image* image = Fill(g, color, true);
  auto* press = g->AddComponent<Corvid::ButtonColor>();
  press->target = image;
  press->pressedColor = {0.45f, 0.55f, 0.3f, 1};
  press->onClick.Subscribe(g, std::move(onClick));
  Label(e, g->transform(), caption, 28);
  return g;
}

Slider* UiKit::Slider(Engine& e, Transform* parent, Vector2 position, Vector2 size, float min, float max) {
  GameObject* g = Rect(e, "Slider", parent, {0.5f, 0.5f}, position, size);
  Fill(g, {0.1f, 0.1f, 0.1f, 0.9f}, true);
  // Qualified because inside UiKit the bare name Slider means this function, not the component.
  auto* slider = g->AddComponent<engine::Slider>();
  GameObject* fill = Stretch(e, "Fill", g->transform());
  Fill(fill, {0.45f, 0.6f, 0.35f, 1});
  // Sized from the bar's height: a bar 20 units high gets a handle 20 wide and 28 tall.
  GameObject* handle = Rect(e, "Handle", g->transform(), {0, 0.5f}, {0, 0}, {size.y, size.y * 1.4f});
  Fill(handle, {0.9f, 0.9f, 0.85f, 1});
  slider->FillRect = fill->rectTransform();
  slider->HandleRect = handle->rectTransform();
  slider->SetRange(min, max);
  return slider;
}

}  // namespace content
