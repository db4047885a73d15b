#pragma once
// The on-screen get-in and get-out buttons, built on a mission canvas.
#include "engine/core/Engine.h"
#include "game/vehicles/VehicleDetection.h"

namespace content {

class VehicleButtons {
 public:
  VehicleButtons() = delete;
  /// Adds the element under `canvas`; the canvas's manager (created after it) subscribes it.
  static Warden::VehicleDetection* Build(engine::Engine& e, engine::Transform* canvas);
};

}  // namespace content
