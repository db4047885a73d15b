#pragma once
// The canvas of the notice that progress can no longer be saved, placed in every scene.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace content {

class SaveFailureCanvas {
 public:
  SaveFailureCanvas() = delete;
  /// Draw order: above the panels and the feed's full page.
  static constexpr int SortOrder = 30;
  /// The canvas with its hidden notice near the top, under the ad banner, and the behaviour that
  /// shows it.
  static engine::GameObject* Place(engine::Engine& e);
};

}  // namespace content
