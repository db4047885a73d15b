/*
 * Builds the places where promotions appear and passes them to a loader. Banner, full page and
 * exit panel all go through Slot, which makes them tappable and leaves them switched off; nothing
 * here switches them on.
 */
#include "content/prefabs/ads/PromoSlots.h"

#include "content/prefabs/panels/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ads/SelfAdsExitPanel.h"

namespace content {

using namespace engine;

namespace {

// An Image that takes taps and a Button: what the feed fills in.
GameObject* Slot(GameObject* g) {
  UiKit::Fill(g, Color::White(), true);
  g->AddComponent<Button>();
  g->SetActive(false);
  return g;
}

}  // namespace

GameObject* PromoSlots::Banner(Engine& e, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size) {
  return Slot(UiKit::Rect(e, "PromoBanner", parent, anchor, position, size));
}

GameObject* PromoSlots::FullPage(Engine& e) {
  GameObject* g = e.CreateGameObject("Promo Canvas", true);
  auto* canvas = g->AddComponent<Canvas>();
  canvas->SetReferenceResolution({1280, 720});
  // Scale follows the screen's height alone, so the 630 high page fits the 720 reference at any
  // width.
  canvas->SetMatchWidthOrHeight(1);
  canvas->SortOrder = FullPageSortOrder;
  GameObject* page = UiKit::Rect(e, "PromoFullPage", g->transform(), {0.5f, 0.5f}, {0, 0}, {1120, 630});
  // The control is a child of the page, so closing the page hides it too, and the page opens again
  // with it in place.
  GameObject* close = UiKit::Button(e, page->transform(), "X", {1, 1}, {-36, -36}, {56, 56},
                                    [page] { page->SetActive(false); }, {0.1f, 0.1f, 0.12f, 0.9f});
  close->Name = "PromoClose";
  return Slot(page);
}

GameObject* PromoSlots::ExitPanel(Engine& e, GameObject& card) {
  // Between the card's question and its buttons.
  GameObject* slot = Slot(UiKit::Rect(e, "PromoExitPanel", card.transform(), {0.5f, 0.5f}, {0, 18}, {224, 126}));
  card.AddComponent<Warden::SelfAdsExitPanel>()->slot = slot;
  return slot;
}

Warden::SelfAdsLoader* PromoSlots::Loader(Engine& e, GameObject* banner, GameObject* fullPage, GameObject* exitPanel) {
  auto* loader = e.CreateGameObject("SelfAdsLoader")->AddComponent<Warden::SelfAdsLoader>();
  // A missing banner leaves the list empty instead of holding a null entry; the other two slots
  // are passed on even when null.
  if (banner) loader->banner = {Ref<GameObject>(banner)};
  loader->fullscreen = fullPage;
  loader->exitPanel = exitPanel;
  return loader;
}

}  // namespace content
