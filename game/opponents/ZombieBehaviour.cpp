/*
 * Supplies the zombie's side of the shared opponent logic: its animation flags, its melee strike
 * and its reaction to bullets. Start builds the states, binds components and only then enters the
 * first state. From there the states call back for gaits, while the attack clip, through a hook,
 * decides when a strike lands. Bullets arrive from the body parts and lead to the death state once
 * hp is used up.
 */
#include "game/opponents/ZombieBehaviour.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Events.h"
#include "game/mission/SoundManager.h"
#include "game/opponents/ZombieStates/AttackState.h"
#include "game/player/Layers.h"
#include "game/player/PlayerBehaviour.h"
#include "game/player/PlayerBullet.h"

namespace Warden {

using Corvid::Events;

ZombieBehaviour::ZombieBehaviour() = default;
ZombieBehaviour::~ZombieBehaviour() = default;

void ZombieBehaviour::Awake() { SubscribeToPlayerLife(); }

void ZombieBehaviour::Start() {
  CreateStates();
  // Must exist before InitializeStartState, since the running states switch to it through this
  // pointer.
  attackState = std::make_unique<ZombieStates::AttackState>(*this);
  BindComponents();
  if (engine::Animator* animator = _animator.Get())
    animator->RegisterHook(
        std::string(AttackHook), [this] { OnAttack(); }, this);
  InitializeStartState();
  // Raised last, so listeners receive a zombie that already has its states and components.
  Events::ZombieCreated.Call(this);
}

void ZombieBehaviour::SetBool(std::string_view parameter, bool value) {
  if (engine::Animator* animator = _animator.Get()) animator->SetBool(parameter, value);
}

void ZombieBehaviour::ShowGait(OpponentGait gait) {
  // Both flags are written each time, so walking and running are never set together.
  SetBool(WalkHash, gait == OpponentGait::Walk);
  SetBool(RunHash, gait == OpponentGait::Run);
  // Walk and Run leave the attack flag alone; only standing clears it.
  if (gait == OpponentGait::Stand) SetBool(AttackHash, false);
}

void ZombieBehaviour::EndGait(OpponentGait gait) {
  // Clears just the flag of the gait being left. Stand has no flag of its own.
  if (gait != OpponentGait::Stand) SetBool(gait == OpponentGait::Walk ? WalkHash : RunHash, false);
}

void ZombieBehaviour::PlayDeath() {
  if (engine::Animator* animator = GetAnimator()) animator->SetTrigger(DeathHash);
}

void ZombieBehaviour::AnnounceDeath() { Events::ZobmieKilled.Call(this); }

void ZombieBehaviour::OnAttack() {
  // The offset turns with the body: at (10, 0, 10) facing +Z, the default (0, 1, 1) gives (10, 1,
  // 11); facing +X it gives (11, 1, 10).
  const engine::Vector3 centre = transform()->Position() + transform()->Rotation() * AttackSphereOffset;
  // Limited to the player's layer, so walls and other zombies cannot take the first place in the
  // hits.
  const engine::LayerMask mask = engine::LayerMask::GetMask({Layers::Player});
  const std::vector<engine::Collider*> hits =
      gameObject()->GetScene()->GetService<engine::PhysicsWorld>().OverlapSphere(centre, AttackSphereRadius, mask);
  if (hits.empty()) return;
  if (auto* struck = hits.front()->GetComponent<PlayerBehaviour>()) struck->OnZombieHit(this, damage);
}

void ZombieBehaviour::OnBulletHit(PlayerBullet* bullet, float multiplier) {
  // A bullet that is refused causes no blood, no sound and no state change.
  if (!TakeBulletDamage(bullet, multiplier)) return;
  // The hit sound depends on the effect too: without one the hit is silent.
  if (engine::ParticleSystem* blood = bloodEffect.Get()) {
    SoundManager::PlayClip(SoundManager::ClipName::ZombieHitSound);
    PlayBlood(*blood, *bullet);
  }
  // Checked after the effects, so the killing shot also shows blood.
  if (hp <= 0) ChangeState(deathState.get());
}

void ZombieBehaviour::ValidateSettings() {
  playerDetectionRadius = std::max(0.0f, playerDetectionRadius);
  dieTime = std::max(0.0f, dieTime);
}

}  // namespace Warden
