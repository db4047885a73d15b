#pragma once
// The directional sun: it shines along its object's forward axis.
#include "engine/core/Component.h"
#include "engine/core/ListPlace.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
 public:
  /// Colour of the sunlight.
  Color LightColor = Color::White();
  /// Multiplies the colour; 1 is full daylight.
  float Intensity = 1.0f;
  /// The first enabled light of the loaded scenes is the sun.
  bool Enabled = true;
  /// Whether the sun draws a shadow map.
  bool CastShadows = true;

 protected:
  /// Joins the renderer's list while its object is active.
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  ListPlace _listed;
};

}  // namespace engine
