/*
 * Adds the parts opponents have in common to a root object: the moving capsule with its agent and
 * animator, the hit boxes, the eye and the blood effect. Bones are looked up by path, so the
 * figure has to be built before the hit boxes and the eye are added. Each helper creates its own
 * components or child objects and shares no state with the others.
 */
#include "content/prefabs/opponents/OpponentBody.h"

#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/player/Layers.h"

namespace content {

int OpponentBody::RootLayer() { return engine::LayerMask::NameToLayer("Ignore Raycast"); }

void OpponentBody::AddMover(engine::GameObject& root, std::shared_ptr<const engine::AnimatorController> controller) {
  root.Layer = RootLayer();
  // The capsule walks through its own hit boxes.
  root.GetScene()->GetService<engine::PhysicsWorld>().IgnoreLayerCollision(RootLayer(),
                                                                           Warden::Layers::EnemyDamagableLayer);
  // A height of 1.8 centred at 0.9 spans 0 to 1.8, which puts the root's origin at the feet.
  auto* capsule = root.AddComponent<engine::CharacterController>();
  capsule->SetHeight(1.8f);
  capsule->SetRadius(0.35f);
  capsule->SetCentre({0, 0.9f, 0});
  auto* agent = root.AddComponent<engine::NavMeshAgent>();
  agent->Radius = 0.4f;
  agent->Height = 1.8f;
  // The behaviour turns the body itself.
  agent->UpdateRotation = false;
  root.AddComponent<engine::Animator>()->SetController(std::move(controller));
}

engine::GameObject& OpponentBody::HitBoxObject(engine::GameObject& root, const char* bone,
                                               const engine::Vector3& centre, const engine::Vector3& size) {
  // If the path finds no bone, the box hangs on the root and its centre is measured from there.
  engine::Transform* t = root.transform()->Find(bone);
  // The box gets a child of its own, so the damageable layer is set on that child and not on the
  // bone.
  engine::GameObject& part = *WeaponModels::Child(t ? *t->gameObject() : root, "HitBox");
  part.Layer = Warden::Layers::EnemyDamagableLayer;
  auto* box = part.AddComponent<engine::BoxCollider>();
  box->SetCentre(centre);
  box->SetSize(size);
  return part;
}

engine::Transform* OpponentBody::AddEye(engine::GameObject& root) {
  engine::Transform* head = root.transform()->Find("Hips/Spine/Chest/Neck/Head");
  return WeaponModels::Child(head ? *head->gameObject() : root, "Eye", {0, 0.12f, 0.12f})->transform();
}

engine::ParticleSystem* OpponentBody::AddBlood(engine::GameObject& root) {
  engine::ParticleSettings blood = engine::ParticleSettings::Blood();
  // Keeps a freshly spawned opponent from bleeding before it is hit.
  blood.PlayOnAwake = false;
  return WeaponModels::Child(root, "Blood", {0, 1.2f, 0.2f})->AddComponent<engine::ParticleSystem>(blood);
}

}  // namespace content
