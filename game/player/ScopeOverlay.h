#pragma once
// The sniper scope's picture on the main camera while its object is shown (a first-person
// weapon's hands carry it, so it follows the scope view); meanwhile the camera leaves out the
// layer of this object, the shooter's own.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

namespace Warden {

class ScopeOverlay : public engine::Behaviour {
 public:
  /// Seconds the scope picture takes to fade in and out.
  float fadeSeconds = 0.1f;

  /// Fades the scope picture in and stops the main camera drawing this object's layer.
  void OnEnable() override;
  /// Fades it out and lets the camera draw the layer again.
  void OnDisable() override;

 private:
  engine::Ref<engine::Camera> _camera;
  bool _hidLayer = false;
};

}  // namespace Warden
