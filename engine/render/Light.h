#pragma once
// The directional sun: it shines along its object's forward axis.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
 public:
  Color LightColor = Color::White();
  /// Multiplies the colour; 1 is full daylight.
  float Intensity = 1.0f;
  bool Enabled = true;
  bool CastShadows = true;
};

}  // namespace engine
