/*
 * Fires the gun at a given point: a shot blocks further shots, a delayed action allows them again,
 * and the sound, flash and bullet follow in the same call.
 */
#include "game/opponents/EnemyWeapon.h"

#include "engine/core/Engine.h"
#include "game/player/EnemyBullet.h"

namespace Warden {

bool EnemyWeapon::Fire(const engine::Vector3& target) {
  if (!_canShoot) return false;
  _canShoot = false;
  DelayAction(ShootFrequency, [this] { _canShoot = true; });
  if (engine::AudioSource* sound = FireSound.Get()) {
    sound->Stop();
    sound->Play();
  }
  if (engine::ParticleSystem* flash = FireParticleSystem.Get()) {
    flash->Stop();
    flash->Play();
  }
  SpawnBullet(target);
  return true;
}

void EnemyWeapon::SpawnBullet(const engine::Vector3& target) {
  engine::Transform* muzzle = BulletPosition.Get();
  if (!muzzle || !BulletTemplate) return;
  // The muzzle has to turn before the bullet is created, because the bullet takes the muzzle's
  // rotation.
  muzzle->LookAt(target);
  engine::GameObject* bullet = GetEngine().Instantiate(*BulletTemplate, muzzle->Position(), muzzle->Rotation());
  if (auto* enemyBullet = bullet->GetComponent<EnemyBullet>()) enemyBullet->MasterOfBullet = transform();
}

}  // namespace Warden
