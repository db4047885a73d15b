#pragma once
// A vehicle's one-time explosion: bullets do nothing to it, the first grenade blows it up.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/player/GrenadeHitReceiver.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Warden {

class VehicleHP : public engine::Behaviour, public GrenadeHitReceiver {
 public:
  /// Played on the explosion; optional.
  engine::Ref<engine::AudioSource> explosionSound;
  /// Played on the explosion; optional.
  engine::Ref<engine::ParticleSystem> explosionParticle;

  /// The vehicle has exploded (it can no longer be boarded).
  bool WasExplode() const { return _wasExplode; }

  /// The first call sets the parking brake and plays the effects; later calls do nothing.
  void Explode();
  /// A player grenade's blast reached the vehicle.
  void OnGrenadeHit(AbstractGrenade* grenade) override;

 private:
  bool _wasExplode = false;
};

}  // namespace Warden
