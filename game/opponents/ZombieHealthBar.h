#pragma once
// The bar over a zombie's head; at death it only hides.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace Warden {

class ZombieBehaviour;

class ZombieHealthBar : public engine::Behaviour {
 public:
  /// The bar's world-space canvas: faces the player, hidden at death.
  engine::Ref<engine::GameObject> holder;
  /// Filled image showing hp / 100.
  engine::Ref<engine::Image> fillImage;
  /// The zombie on the same object.
  engine::Ref<ZombieBehaviour> zombie;
  /// The player's object, taken at creation, or on the first frame a player exists.
  engine::Ref<engine::GameObject> player;

  void Awake() override;
  void Update() override;

 private:
  void UpdateHP();
};

}  // namespace Warden
