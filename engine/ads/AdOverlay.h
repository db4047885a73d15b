#pragma once
// What the ad network puts on screen: its banners and the full-screen house ad with a countdown
// and a close control, drawn on a canvas above everything else and kept in step with the network
// every frame. One lives for the whole run (Ensure creates it in the persistent scene).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class AdNetwork;
class GameObject;
class Image;
class Text;

class AdOverlay : public Behaviour {
 public:
  /// Draw order of the overlay's canvas: above every game canvas.
  static constexpr int SortOrder = 1000;

  /// The run's overlay, created on first use.
  static AdOverlay& Ensure(Engine& engine);

  /// Builds the canvas: a banner strip and the (hidden) full-screen panel.
  void Awake() override;
  /// Mirrors the network's visible banner and playing ad.
  void LateUpdate() override;

 private:
  void BuildBanner();
  void BuildPanel();
  void ShowBanner(AdNetwork& network);
  void ShowPlayback(AdNetwork& network);
  static void Place(GameObject* g, Vector2 anchor, Vector2 position, Vector2 size);

  Ref<GameObject> _banner;
  Ref<Text> _bannerText;
  Ref<GameObject> _panel;
  Ref<Text> _headline;
  Ref<Text> _countdown;
};

}  // namespace engine
