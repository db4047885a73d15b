// The zombie "_Zombies/Zombie": walk, run, attack and death clips on a shambling figure.
#include "content/Registration.h"
#include "content/prefabs/hud/HudCanvas.h"
#include "content/prefabs/opponents/HealthBarCanvas.h"
#include "content/prefabs/opponents/OpponentBody.h"
#include "content/prefabs/opponents/ZombieAnimator.h"
#include "content/prefabs/opponents/ZombieFigure.h"
#include "engine/core/GameObject.h"
#include "game/hud/ZombieRadarableObject.h"
#include "game/opponents/ZombieBehaviour.h"
#include "game/opponents/ZombieDamagable.h"
#include "game/opponents/ZombieDamagableHead.h"
#include "game/opponents/ZombieHealthBar.h"
#include "game/player/Layers.h"

namespace content {
namespace {

using engine::GameObject;

void BuildZombie(GameObject& root) {
  // The mover takes the animator controller that all zombies share, so nothing here may alter it
  // for one zombie.
  OpponentBody::AddMover(root, ZombieAnimator::Controller());
  ZombieFigure::Build(root);
  using Part = Warden::ZombieDamagable;
  // The hit boxes are attached by bone path, so they come after the figure has built its bones;
  // renaming a bone means changing the path here too.
  OpponentBody::AddHitBox<Part>(root, "Hips", {0, 0.05f, 0}, {0.36f, 0.25f, 0.24f}, 1);
  OpponentBody::AddHitBox<Part>(root, "Hips/Spine/Chest", {0, 0.12f, 0}, {0.44f, 0.34f, 0.3f}, 1);
  OpponentBody::AddHitBox<Warden::ZombieDamagableHead>(root, "Hips/Spine/Chest/Neck/Head", {0, 0.12f, 0},
                                                       {0.22f, 0.26f, 0.24f}, 3);
  // One box serves the whole leg: centred 0.4 below the hip joint and 0.8 tall, it runs from the
  // joint down past the knee and follows the upper leg bone alone.
  OpponentBody::AddHitBox<Part>(root, "Hips/LeftUpperLeg", {0, -0.4f, 0}, {0.16f, 0.8f, 0.16f}, 0.6f);
  OpponentBody::AddHitBox<Part>(root, "Hips/RightUpperLeg", {0, -0.4f, 0}, {0.16f, 0.8f, 0.16f}, 0.6f);

  auto* zombie = root.AddComponent<Warden::ZombieBehaviour>();
  zombie->visionPosition = OpponentBody::AddEye(root);
  zombie->visionLayers =
      engine::LayerMask(engine::LayerMask::GetMask({"Default", Warden::Layers::Player, Warden::Layers::Vehicle}).value);
  zombie->bloodEffect = OpponentBody::AddBlood(root);

  // The canvas is built before the health component, which needs its holder and fill image.
  HealthBarCanvas::Parts bar = HealthBarCanvas::Build(root, 2.1f);
  auto* health = root.AddComponent<Warden::ZombieHealthBar>();
  health->holder = bar.holder;
  health->fillImage = bar.fill;
  root.AddComponent<Warden::ZombieRadarableObject>()->iconTemplate = HudCanvas::ZombieIcon();
}

// Being at namespace scope, this is constructed during static initialisation; no function here has
// to be called for it.
const PrefabRegistration zombie{"_Zombies/Zombie", BuildZombie};

}  // namespace
}  // namespace content
