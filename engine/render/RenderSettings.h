#pragma once
// Per-scene lighting and atmosphere a theme sets up: ambient light, fog, the sky and the colour grade.
#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace engine {

class Scene;

enum class FogMode { Off, Linear, Exponential };

class RenderSettings : public Service {
 public:
  explicit RenderSettings(Scene&) {}

  /// Ambient light from the sky (on faces looking up) and bounced off the ground (faces looking
  /// down); faces in between get a mix.
  Color AmbientLight{0.35f, 0.37f, 0.42f, 1};
  Color GroundAmbient{0.22f, 0.21f, 0.19f, 1};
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
  /// Angular radius of the sun's disc in degrees (0: none); it sits against the sun light's direction.
  float SunDiscDegrees = 1.2f;
  /// Share of the sky under cloud, 0..1, and the clouds' colour.
  float CloudCover = 0.35f;
  Color CloudColor{0.95f, 0.95f, 0.97f, 1};
  /// A night sky: stars and a moon toward `MoonDirection` instead of the sun's disc.
  bool Night = false;
  Vector3 MoonDirection{-0.4f, 0.55f, 0.7f};

  /// Colour grade after the tone map: exposure multiplies the light before it, then saturation
  /// (0 grey, 1 as is), contrast about mid grey, a gain per channel and a lift of the blacks.
  float Exposure = 1.0f;
  float Saturation = 1.0f;
  float Contrast = 1.0f;
  Color Gain = Color::White();
  Color Lift = Color::Black();
  /// Light brighter than this (the brightest channel, 1 is white) glows; how much the glow adds.
  float BloomThreshold = 1.4f;
  float BloomStrength = 0.6f;
};

}  // namespace engine
