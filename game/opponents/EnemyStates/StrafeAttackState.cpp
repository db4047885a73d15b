#include "game/opponents/EnemyStates/StrafeAttackState.h"

#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "game/opponents/EnemyBehaviour.h"

namespace Warden::EnemyStates {

void StrafeAttackState::OnEnter() {
  AttackState::OnEnter();
  host.updateSpineIK = false;
  MoveLeftRight();
}

void StrafeAttackState::OnExit() {
  host.updateSpineIK = false;
  host.KillSequence(attackMotionSequence);
}

void StrafeAttackState::OnUpdate() {
  UpdateAttack();
  // The sideways step is taken even in the frame the attack step left the state.
  if (engine::CharacterController* controller = host.Controller())
    controller->Move(host.transform()->Right() * moveDirection * strafeSpeed * host.GetTime().DeltaTime());
}

void StrafeAttackState::MoveLeftRight() {
  host.KillSequence(attackMotionSequence);
  auto flip = [this] {
    moveDirection = -moveDirection;
    host.SetStrafeAnimatorParameter(moveDirection);
  };
  // A top-level callback fires again at the start of every loop.
  host.Sequence().AppendCallback(flip).AppendInterval(strafeTime).SetLoops(-1).SetId(attackMotionSequence);
}

}  // namespace Warden::EnemyStates
