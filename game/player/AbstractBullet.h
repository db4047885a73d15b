#pragma once
// A bullet that flies in a straight line and tests each frame's whole path for its first hit.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/RaycastHit.h"
#include "game/player/BulletDecals.h"

namespace Warden {

class AbstractBullet : public engine::Behaviour {
 public:
  /// Units per second.
  float speed = 100;
  /// Damage the struck receiver applies.
  float damage = 1;
  /// Seconds until the bullet removes itself; every bullet template sets it.
  float lifeTime = 2;
  /// What the bullet can hit.
  engine::LayerMask hitLayers = engine::LayerMask::Everything();
  /// Decals left on the struck surface; may be empty.
  std::shared_ptr<const BulletDecals> decals;

  /// Records the launch and schedules the removal after lifeTime.
  void Awake() override;
  /// Moves along the line, handing the first hit on the way to OnBulletCollision.
  void Update() override;

 protected:
  /// The bullet struck something; called once, with the first hit.
  virtual void OnBulletCollision(const engine::RaycastHit& hit) = 0;

 private:
  double _startShootTime = 0;
  engine::Vector3 _startPosition{0};
  engine::Vector3 _startDirection{0, 0, 1};
  bool _hasHit = false;
};

}  // namespace Warden
