#pragma once
// A lamp or a flash: light from its object's position that fades out to nothing at `Range`.
// The renderer lights with the few nearest the camera (Renderer::MaxPointLights).
#include "engine/core/Component.h"
#include "engine/core/ListPlace.h"
#include "engine/core/Math.h"

namespace engine {

class PointLight : public Component {
 public:
  Color LightColor = Color::White();
  /// Multiplies the colour at the light's heart.
  float Intensity = 1.0f;
  /// World units past which it lights nothing.
  float Range = 6.0f;
  bool Enabled = true;

 protected:
  /// Joins the renderer's list while its object is active.
  void OnActivated() override;
  void OnDeactivated() override;

 private:
  ListPlace _listed;
};

}  // namespace engine
