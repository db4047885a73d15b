/*
 * Hands out values from the soldier's stored perception without sensing anew, so they are as old
 * as its last update. The attack test compares the current state with the object held in
 * attackState.
 */
#include "game/opponents/EnemyBehaviourDebugFriend.h"

#include "game/opponents/EnemyBehaviour.h"
#include "game/opponents/EnemyStates/AttackState.h"

namespace Warden {

engine::Vector3 EnemyBehaviourDebugFriend::GetVisionPos() const { return _enemy.perception.visionPos; }
engine::Vector3 EnemyBehaviourDebugFriend::GetPlayerVisionPos() const { return _enemy.perception.playerPos; }
engine::RaycastHit EnemyBehaviourDebugFriend::GetHitPos() const { return _enemy.perception.playerRaycastHit; }
bool EnemyBehaviourDebugFriend::IsAttacking() const { return _enemy.currentState == _enemy.attackState.get(); }

}  // namespace Warden
