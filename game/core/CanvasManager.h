#pragma once
// Sits on a canvas: when created it lets every canvas element below it subscribe to its events
// once and hides them all; when destroyed it unsubscribes them.
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Base.h"
#include "game/core/CanvasElement.h"

namespace Corvid {

class CanvasManager : public Base {
 public:
  /// The elements found below this object when it was created, inactive ones included.
  std::vector<engine::Ref<CanvasElement>> canvasElements;

  /// For each element below: activate it (so its own creation runs), Subscribe, deactivate.
  void Awake() override;
  /// Unsubscribe on every collected element still alive.
  void OnDestroy() override;
};

}  // namespace Corvid
