#pragma once
// A screen slot for a cross-promotion picture: the image it shows and the button it is.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/ads/SelfAdsPicture.h"

namespace Warden {

/// Placed by the scene on the object that shows a picture; the UI draws `Picture` and calls
/// Click when the player taps it.
class SelfAdsSlot : public engine::Behaviour {
 public:
  /// The picture shown; invalid until one is prepared.
  SelfAdsPicture Picture;

  /// Adds a tap handler; handlers run in the order added.
  void AddClickHandler(std::function<void()> handler);
  /// A tap on the slot: runs every handler.
  void Click();

 private:
  std::vector<std::function<void()>> _clickHandlers;
};

}  // namespace Warden
