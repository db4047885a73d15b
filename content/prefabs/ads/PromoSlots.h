#pragma once
// The screen slots the cross-promotion feed fills: a banner slot, a full page with a close
// control on a canvas above the mission panels, and the scene's loader that hands them over.
#include <vector>

#include "engine/core/Engine.h"
#include "game/ads/SelfAdsLoader.h"

namespace content {

class PromoSlots {
 public:
  PromoSlots() = delete;
  /// Draw order of the full page's canvas: above the mission panels, under the ad network's own.
  static constexpr int FullPageSortOrder = 20;

  /// A banner slot of `size` centred at `position` from `anchor` of `parent`; hidden until the
  /// feed's banner is ready.
  static engine::GameObject* Banner(engine::Engine& e, engine::Transform* parent, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size);
  /// The full page, hidden, on a canvas of its own; a tap opens the advertised game, "X" closes it.
  static engine::GameObject* FullPage(engine::Engine& e);
  /// The exit-panel slot on the quit confirmation's `card`, shown with the card once the full
  /// page is prepared in it.
  static engine::GameObject* ExitPanel(engine::Engine& e, engine::GameObject& card);
  /// The scene's loader with its slots (any may be null).
  static Warden::SelfAdsLoader* Loader(engine::Engine& e, engine::GameObject* banner, engine::GameObject* fullPage,
                                       engine::GameObject* exitPanel = nullptr);
};

}  // namespace content
