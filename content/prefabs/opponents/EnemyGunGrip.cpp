/*
 * Hands each hand hold its grip point, the hold flag and the frame time during the layer 0 IK
 * pass.
 */
#include "content/prefabs/opponents/EnemyGunGrip.h"

#include "engine/anim/Animator.h"
#include "game/opponents/EnemyBehaviour.h"

namespace content {

void EnemyGunGrip::OnAnimatorIK(int layerIndex) {
  auto* animator = GetComponent<engine::Animator>();
  if (!animator || layerIndex != 0) return;
  // Without an EnemyBehaviour on this object hold is false, and both Apply calls still run.
  const auto* enemy = GetComponent<Warden::EnemyBehaviour>();
  // A dead soldier's arms go with the fall.
  const bool hold = enemy && enemy->IsAlive();
  const float dt = GetTime().DeltaTime();
  _right.Apply(*animator, RightHandTarget.Get(), hold, dt);
  _left.Apply(*animator, LeftHandTarget.Get(), hold, dt);
}

}  // namespace content
