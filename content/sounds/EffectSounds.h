#pragma once
// The synthesized interface sounds and combat jingles: one clip each per process, shared, made
// the first time it plays where sound comes out.
#include "engine/audio/AudioClip.h"

namespace content {

class EffectSounds {
 public:
  EffectSounds() = delete;
  /// Makes every effect below (deferred), so the sound catalogue lists them all.
  static void All();
  static engine::AudioClipPtr Click();
  static engine::AudioClipPtr Close();
  static engine::AudioClipPtr Start();
  static engine::AudioClipPtr CountingCoin();
  static engine::AudioClipPtr Headshot();
  static engine::AudioClipPtr EnemyKilled();
  static engine::AudioClipPtr PlayerDeath();
  static engine::AudioClipPtr LootPickUp();
  static engine::AudioClipPtr HealthPickUp();
  static engine::AudioClipPtr PanelEnable();
  static engine::AudioClipPtr LowHP();
  static engine::AudioClipPtr OutOfAmmo();
  static engine::AudioClipPtr MissionStart();
  static engine::AudioClipPtr MissionAccomplished();
  static engine::AudioClipPtr HeadShotEffect();
  static engine::AudioClipPtr EnemyKilledEffect();
  static engine::AudioClipPtr BulletShellFall();
  static engine::AudioClipPtr DryGunShot();
  static engine::AudioClipPtr PanelMove();
  static engine::AudioClipPtr ZombieAttack();
  /// An enemy bullet flying past close by: a short hiss that falls in pitch.
  static engine::AudioClipPtr BulletPass();
  static engine::AudioClipPtr ZombieHit();
  static engine::AudioClipPtr TextType();
  static engine::AudioClipPtr TextType2();
};

}  // namespace content
