/*
 * Draws the ads that the backend leaves to the engine: a banner and a full-screen panel with a
 * headline, a countdown and a close button. Ensure creates the overlay once, and Awake builds both
 * parts hidden. After that, LateUpdate reads the network's state every frame and shows, fills or
 * hides them, so the overlay keeps no ad state of its own and listens to no ad notifications.
 */
#include "engine/ads/AdOverlay.h"

#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIScreen.h"

namespace engine {

namespace {

GameObject* Child(Engine& e, const char* name, Transform* parent) {
  GameObject* g = e.CreateGameObject(name, true);
  g->transform()->SetParent(parent, false);
  return g;
}

// Anchors on opposite corners with no extra size make the rectangle follow its parent's size.
void Stretch(GameObject* g) {
  RectTransform* rt = g->rectTransform();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetSizeDelta({0, 0});
}

Text* AddLabel(Engine& e, Transform* parent, int size) {
  GameObject* g = Child(e, "Label", parent);
  Stretch(g);
  auto* t = g->AddComponent<Text>();
  t->SetFontSize(size);
  t->Alignment = TextAlignment::MiddleCenter;
  // Labels lie over other controls; without this the "X" could take the tap meant for the close
  // button beneath it.
  t->SetReceivesPointer(false);
  return t;
}

}  // namespace

// Returns the overlay already present, if there is one. A new one is kept across scene loads, so
// later scenes find it instead of building a second.
AdOverlay& AdOverlay::Ensure(Engine& engine) {
  if (auto* existing = engine.FindObjectOfType<AdOverlay>(true)) return *existing;
  GameObject* g = engine.CreateGameObject("AdOverlay", true);
  engine.DontDestroyOnLoad(g);
  return *g->AddComponent<AdOverlay>();
}

void AdOverlay::Awake() {
  auto* canvas = gameObject()->AddComponent<Canvas>();
  // One canvas unit per pixel: banners have fixed pixel sizes.
  canvas->ScaleWithScreenSize = false;
  canvas->SortOrder = SortOrder;
  BuildBanner();
  BuildPanel();
}

// Sets only the fixed look; ShowBanner supplies text, size and position once a banner is visible.
void AdOverlay::BuildBanner() {
  Engine& e = GetEngine();
  GameObject* banner = Child(e, "Banner", transform());
  auto* image = banner->AddComponent<Image>();
  image->SetColor({0.97f, 0.97f, 0.93f, 1});
  _bannerText = AddLabel(e, banner->transform(), 16);
  _bannerText->SetColor({0.15f, 0.15f, 0.2f, 1});
  banner->SetActive(false);
  _banner = banner;
}

void AdOverlay::BuildPanel() {
  Engine& e = GetEngine();
  GameObject* panel = Child(e, "HouseAd", transform());
  Stretch(panel);
  panel->AddComponent<Image>()->SetColor({0.05f, 0.06f, 0.09f, 0.96f});  // takes every touch below it
  GameObject* headline = Child(e, "Headline", panel->transform());
  // Measured from the panel's centre, the headline spans -20 to 100 vertically and the countdown
  // below spans -90 to -30, so they do not overlap.
  Place(headline, {0.5f, 0.5f}, {0, 40}, {900, 120});
  _headline = AddLabel(e, headline->transform(), 40);
  _headline->SetColor({0.95f, 0.9f, 0.75f, 1});
  GameObject* countdown = Child(e, "Countdown", panel->transform());
  Place(countdown, {0.5f, 0.5f}, {0, -60}, {600, 60});
  _countdown = AddLabel(e, countdown->transform(), 26);
  _countdown->SetColor({0.8f, 0.8f, 0.85f, 1});
  GameObject* close = Child(e, "Close", panel->transform());
  // The top-right corner is both anchor and pivot, so the button covers 50 to 114 units in from
  // the top and right edges.
  Place(close, {1, 1}, {-50, -50}, {64, 64});
  close->AddComponent<Image>()->SetColor({0.3f, 0.3f, 0.35f, 1});
  AddLabel(e, close->transform(), 30)->SetText("X");
  // Only asks the network to close the ad; the panel disappears in a later ShowPlayback, once
  // Playback() returns null.
  close->AddComponent<Button>()->onClick.Subscribe(this, [this] { GetEngine().GetService<AdNetwork>().ClosePlayback(); });
  panel->SetActive(false);
  _panel = panel;
}

// Using one point as both anchor and pivot makes the position the offset between the same point on
// parent and child.
void AdOverlay::Place(GameObject* g, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform* rt = g->rectTransform();
  rt->SetAnchor(anchor);
  rt->SetPivot(anchor);
  rt->SetAnchoredPosition(position);
  rt->SetSizeDelta(size);
}

void AdOverlay::LateUpdate() {
  AdNetwork& network = GetEngine().GetService<AdNetwork>();
  ShowBanner(network);
  ShowPlayback(network);
}

void AdOverlay::ShowBanner(AdNetwork& network) {
  const AdBanner* visible = nullptr;
  // There is one banner object, so if several banners are visible the last in the list is drawn.
  for (const AdBanner& b : network.Banners())
    if (b.Visible) visible = &b;
  GameObject* banner = _banner.Get();
  banner->SetActive(visible != nullptr);
  if (!visible) return;
  // The banner sits on its edge of the safe area, not under a notch (one canvas unit per pixel).
  const Rect safe = GetEngine().GetService<UIScreen>().SafeRect();
  // The result is relative to the safe area's corner, so its origin is added next. With a 1200 ×
  // 700 safe area at (40, 20), a Standard banner at the Top goes from (440, 650) to (480, 670).
  Rect r = visible->ScreenRect({safe.width, safe.height});
  r.x += safe.x;
  r.y += safe.y;
  RectTransform* rt = banner->rectTransform();
  // ScreenRect measures from the bottom-left, so anchor and pivot must both be there for its
  // numbers to be used unchanged.
  rt->SetAnchor({0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({r.x, r.y});
  rt->SetSizeDelta({r.width, r.height});
  _bannerText->SetText(visible->Text);
}

void AdOverlay::ShowPlayback(AdNetwork& network) {
  const AdPlayback* playback = network.Playback();
  // Null hides the panel, both when no ad is playing and when the backend draws its own.
  _panel->SetActive(playback != nullptr);
  if (!playback) return;
  _headline->SetText(playback->Headline);
  const int seconds = playback->CountdownSeconds();
  _countdown->SetText(playback->Kind == AdKind::RewardedVideo
                          ? "Reward in " + std::to_string(seconds) + " s"
                          : "Closes in " + std::to_string(seconds) + " s");
}

}  // namespace engine
