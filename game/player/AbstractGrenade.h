#pragma once
// A hand grenade: a fuse that starts in the hand, a throw, and a blast that pushes bodies and
// hands what it caught to the concrete grenade.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Base.h"

namespace engine {
class Collider;
}

namespace Warden {

class AbstractGrenade : public Corvid::Base {
 public:
  /// Fuse length, seconds.
  float delay = 5;
  /// Blast radius, units.
  float explosionRadius = 5;
  /// Force of the push on physics bodies.
  float explosionForce = 1000;
  /// Blast effect, a child of the grenade until it explodes.
  engine::Ref<engine::ParticleSystem> explosionParticle;
  /// Blast sound, a child of the grenade until it explodes.
  engine::Ref<engine::AudioSource> explosionSound;
  /// Fuse time left, seconds.
  float currentDelay = 0;
  /// Held in the hand.
  bool isInHand = false;
  /// The pose in the hand (local position and Euler degrees).
  engine::Vector3 localPos{0};
  engine::Vector3 localRot{0};

  /// In the hand: keeps its hand pose, turns kinematic and lights the fuse.
  void OnReady();
  /// Lets go with `velocity` (world, units per second).
  void Throw(const engine::Vector3& velocity);

  /// Keeps the hand pose while held.
  void FixedUpdate() override;

 protected:
  /// What the blast does to the colliders inside its radius.
  virtual void AbstractImpact(const std::vector<engine::Collider*>& colliders) = 0;

 private:
  engine::Routine Fuse();
  void Explode();
  void ReleaseEffects();
};

}  // namespace Warden
