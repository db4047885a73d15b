#pragma once
// What a particle system emits and how its particles live; presets give the game's looks.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// `Count` particles at `Time` seconds into each cycle.
struct ParticleBurst {
  float Time = 0;
  int Count = 10;
};

enum class ParticleShape { Cone, Sphere, Box };

struct ParticleSettings {
  /// Seconds per cycle; a looping system starts a new cycle at the end.
  float Duration = 1.0f;
  /// Starts the next cycle at the end of one; otherwise emission stops.
  bool Looping = true;
  /// Plays as soon as the system is created.
  bool PlayOnAwake = true;
  /// Particles per second.
  float EmissionRate = 10.0f;
  /// Extra particles at set times of each cycle.
  std::vector<ParticleBurst> Bursts;
  /// Ranges drawn uniformly per particle: seconds, units per second, world units.
  Vector2 Lifetime{1, 1};
  Vector2 Speed{1, 1};
  Vector2 Size{0.2f, 0.2f};
  /// Size multiplier at the end of life (1 keeps the size).
  float EndSizeScale = 1.0f;
  /// Colour at birth and at the end of life (lerped by age).
  Color StartColor = Color::White();
  Color EndColor{1, 1, 1, 0};
  /// Multiplies the downward 9.81 m/s².
  float GravityScale = 0.0f;
  /// Where particles start and which way they fly (a box emits straight down: rain).
  ParticleShape Shape = ParticleShape::Cone;
  /// Cone half-angle in degrees around the object's forward.
  float ConeAngle = 25.0f;
  /// Sphere radius, or the box's half extents (x, z; y is its height) in world units.
  Vector3 ShapeSize{0.1f, 0.1f, 0.1f};
  /// Living particles never exceed this.
  int MaxParticles = 500;
  /// Adds light (fire, flashes) rather than covering (blood, rain).
  bool Additive = false;

  /// The game's looks: a short additive flash, a dark-red spray that falls, a fireball with
  /// rising smoke, rain over a 40 × 40 area, a pulsing yellow column.
  static ParticleSettings MuzzleFlash();
  static ParticleSettings Blood();
  static ParticleSettings Explosion();
  static ParticleSettings Rain();
  static ParticleSettings GroundMarker();
};

}  // namespace engine
