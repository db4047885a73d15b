#pragma once
// Per-scene lighting and atmosphere: ambient light, fog and the sky gradient a theme sets up.
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

class Scene;

enum class FogMode { Off, Linear, Exponential };

class RenderSettings : public Service {
 public:
  explicit RenderSettings(Scene&) {}

  Color AmbientLight{0.35f, 0.37f, 0.42f, 1};
  FogMode Fog = FogMode::Off;
  Color FogColor{0.6f, 0.65f, 0.7f, 1};
  /// Exponential fog: extinction per world unit.
  float FogDensity = 0.01f;
  /// Linear fog: distances in world units where it begins and where it is complete.
  float FogStart = 30.0f;
  float FogEnd = 200.0f;
  /// Sky gradient for cameras that clear to the sky: straight up, and at the horizon and below.
  Color SkyTop{0.25f, 0.45f, 0.8f, 1};
  Color SkyHorizon{0.7f, 0.8f, 0.9f, 1};
};

}  // namespace engine
