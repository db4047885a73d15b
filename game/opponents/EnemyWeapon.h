#pragma once
// An enemy soldier's gun: one bullet per ShootFrequency seconds at the point it is given.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Base.h"

namespace Warden {

class EnemyWeapon : public Corvid::Base {
 public:
  /// The bullet to create; it carries an EnemyBullet.
  const engine::Prefab* BulletTemplate = nullptr;
  /// The muzzle, turned toward each target.
  engine::Ref<engine::Transform> BulletPosition;
  /// Seconds between two shots.
  float ShootFrequency = 0.14f;
  /// Restarted on each shot; optional.
  engine::Ref<engine::AudioSource> FireSound;
  /// Muzzle flash, restarted on each shot; optional.
  engine::Ref<engine::ParticleSystem> FireParticleSystem;

  /// False from a shot until ShootFrequency seconds (game time) later.
  bool CanShoot() const { return _canShoot; }
  /// Fires at `target` (world) when it can; whether a shot was fired.
  bool Fire(const engine::Vector3& target);

 private:
  void SpawnBullet(const engine::Vector3& target);
  bool _canShoot = true;
};

}  // namespace Warden
