#pragma once
// Turns a model by finger drag only, about the world vertical.
#include "engine/input/Touch.h"
#include "game/core/Base.h"

namespace Warden {

class RotateGunsHelper : public Corvid::Base {
 public:
  /// Degrees per pixel of drag.
  float rotatespeed = 0.1f;
  /// The last touch read.
  engine::Touch touch;

  void Update() override;
};

}  // namespace Warden
