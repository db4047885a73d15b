#pragma once
// What a player bullet calls on the collider it strikes: the opponents' damage receivers
// (soldier and zombie body parts) derive from it.

namespace Warden {

class PlayerBullet;

class BulletHitReceiver {
 public:
  virtual ~BulletHitReceiver() = default;
  /// A player bullet struck this receiver's collider; the receiver reads its damage.
  virtual void OnBulletHit(PlayerBullet* bullet) = 0;
};

}  // namespace Warden
