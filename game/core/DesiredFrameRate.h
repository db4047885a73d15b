#pragma once
// Placed in a scene to set the application's target frame rate when it is created.
#include "engine/core/Behaviour.h"

namespace Corvid {

class DesiredFrameRate : public engine::Behaviour {
 public:
  /// Frames per second to aim for.
  int frameRate = 60;

  /// Applies frameRate to the engine's clock.
  void Awake() override;
};

}  // namespace Corvid
