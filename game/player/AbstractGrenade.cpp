/*
 * Takes a grenade from the hand to the blast. OnReady records the hand pose and starts the fuse,
 * which burns whether or not Throw is called, so the grenade can go off while held. Throw
 * unparents it and hands it to physics. When the fuse ends, Explode pushes the bodies in range,
 * passes the caught colliders to AbstractImpact and removes the grenade.
 */
#include "game/player/AbstractGrenade.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Warden {

void AbstractGrenade::OnReady() {
  isInHand = true;
  // Local to the parent, so the grenade has to be in the hand already; FixedUpdate writes this
  // pose back until the throw.
  localPos = transform()->LocalPosition();
  localRot = transform()->LocalEulerAngles();
  if (auto* body = GetComponent<engine::Rigidbody>()) body->SetKinematic(true);
  StartRoutine(Fuse());
}

void AbstractGrenade::FixedUpdate() {
  if (!isInHand) return;
  transform()->SetLocalPosition(localPos);
  transform()->SetLocalEulerAngles(localRot);
}

void AbstractGrenade::Throw(const engine::Vector3& velocity) {
  isInHand = false;
  transform()->Unparent();
  if (auto* body = GetComponent<engine::Rigidbody>()) {
    body->SetKinematic(false);
    body->SetVelocity(velocity);
  }
}

engine::Routine AbstractGrenade::Fuse() {
  currentDelay = delay;
  // A delay of zero or less skips the loop and explodes without waiting a frame.
  while (currentDelay > 0) {
    currentDelay -= GetTime().DeltaTime();
    co_await engine::NextFrame{};
  }
  Explode();
}

void AbstractGrenade::Explode() {
  // Comes first because the effects are children and would be removed along with the grenade.
  ReleaseEffects();
  const engine::Vector3 centre = transform()->Position();
  auto& world = gameObject()->GetScene()->GetService<engine::PhysicsWorld>();
  const std::vector<engine::Collider*> caught = world.OverlapSphere(centre, explosionRadius);
  for (engine::Collider* collider : caught)
    if (engine::Rigidbody* body = collider->AttachedRigidbody())
      body->AddExplosionForce(explosionForce, centre, explosionRadius);
  AbstractImpact(caught);
  GetEngine().Destroy(gameObject());
}

void AbstractGrenade::ReleaseEffects() {
  // Both outlive the grenade until they have played out.
  if (engine::ParticleSystem* particle = explosionParticle.Get()) {
    particle->gameObject()->SetActive(true);
    particle->transform()->Unparent();
    particle->Play();
    GetEngine().Destroy(particle->gameObject(), particle->Settings.Duration);
  }
  if (engine::AudioSource* sound = explosionSound.Get()) {
    sound->transform()->Unparent();
    sound->Play();
    // A source without a clip has no length to wait for and is removed with zero delay.
    GetEngine().Destroy(sound->gameObject(), sound->Clip() ? sound->Clip()->Length() : 0.0f);
  }
}

}  // namespace Warden
