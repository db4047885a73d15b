#pragma once
// Places a hit marker's pointer on a circle in the direction its marker is turned: UI drawing
// keeps rectangles upright, so the turn shows as the pointer's place around the crosshair.
#include "engine/core/Behaviour.h"

namespace content {

class MarkerPointer : public engine::Behaviour {
 public:
  /// Distance of the pointer from the marker's centre, canvas units.
  float radius = 120;

  /// Follows the marker's turn about the screen axis.
  void LateUpdate() override;
};

}  // namespace content
