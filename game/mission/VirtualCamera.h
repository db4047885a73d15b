#pragma once
// A camera shot: while its object is active it carries the scene's main camera to its own pose,
// blending over about 1 / blendSpeed seconds. Cut scenes switch shots by activating them.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace Warden {

class VirtualCamera : public engine::Behaviour {
 public:
  /// The camera this shot drives; the scene's main camera when left empty.
  engine::Ref<engine::Camera> brain;
  /// How fast the camera closes in on the shot, per second of real time; 0 cuts at once.
  float blendSpeed = 3;

  /// Moves the driven camera towards this shot.
  void LateUpdate() override;
};

}  // namespace Warden
