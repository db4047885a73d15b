#pragma once
// Synthesized vehicle sounds: an engine loop, an explosion and a helicopter's rotor loop.
#include "engine/audio/AudioClip.h"

namespace content {

class VehicleSounds {
 public:
  VehicleSounds() = delete;
  /// A seamless one-second engine idle; the vehicle raises its pitch with speed.
  static engine::AudioClipPtr EngineIdle();
  /// A blast whose crack decays into a long rumble, under two seconds.
  static engine::AudioClipPtr Explosion();
  /// A seamless one-second beat of rotor blades.
  static engine::AudioClipPtr Rotor();
};

}  // namespace content
