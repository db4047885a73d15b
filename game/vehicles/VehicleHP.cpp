/*
 * Explodes the vehicle once, on its first grenade hit, braking the wheels and playing whichever
 * effects are present.
 */
#include "game/vehicles/VehicleHP.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "game/vehicles/WheelDrive.h"

namespace Warden {

void VehicleHP::Explode() {
  if (_wasExplode) return;
  // Set before the brake and effects, so a repeated call made during them returns at once.
  _wasExplode = true;
  if (WheelDrive* drive = GetComponent<WheelDrive>()) drive->Brake();
  if (engine::ParticleSystem* particle = explosionParticle.Get()) particle->Play();
  if (engine::AudioSource* sound = explosionSound.Get()) sound->Play();
}

void VehicleHP::OnGrenadeHit(AbstractGrenade*) { Explode(); }

}  // namespace Warden
