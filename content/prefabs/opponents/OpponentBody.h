#pragma once
// The shared build of opponent bodies: the mover (controller, agent, animator), body-part hit
// boxes with their damage receivers, the eye and the blood effect.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

namespace content {

class OpponentBody {
 public:
  OpponentBody() = delete;
  /// Layer of an opponent's root: its capsule is skipped by bullets, aim and sight, which hit
  /// the body parts instead.
  static int RootLayer();
  /// Controller, agent and animator on `root` (which moves on the navigation mesh).
  static void AddMover(engine::GameObject& root, std::shared_ptr<const engine::AnimatorController> controller);
  /// A hit box on `bone`'s object (local centre and size) on the damageable layer, with
  /// receiver R and its multiplier.
  template <class R>
  static R* AddHitBox(engine::GameObject& root, const char* bone, const engine::Vector3& centre,
                      const engine::Vector3& size, float multiplier);
  /// The eye child of the head.
  static engine::Transform* AddEye(engine::GameObject& root);
  /// A blood burst at chest height, played by hits.
  static engine::ParticleSystem* AddBlood(engine::GameObject& root);

 private:
  static engine::GameObject& HitBoxObject(engine::GameObject& root, const char* bone, const engine::Vector3& centre,
                                          const engine::Vector3& size);
};

template <class R>
R* OpponentBody::AddHitBox(engine::GameObject& root, const char* bone, const engine::Vector3& centre,
                           const engine::Vector3& size, float multiplier) {
  auto* receiver = HitBoxObject(root, bone, centre, size).AddComponent<R>();
  receiver->_damageMultiplier = multiplier;
  return receiver;
}

}  // namespace content
