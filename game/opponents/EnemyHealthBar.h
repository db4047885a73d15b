#pragma once
// The bar over a soldier's head; it also counts the soldier's death for the mission and, after
// the last soldier of the scene, plays the victory slow motion and asks for the completion.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/core/Base.h"

namespace Warden {

class EnemyBehaviour;

class EnemyHealthBar : public Corvid::Base {
 public:
  /// The bar's world-space canvas: faces the player, hidden at death.
  engine::Ref<engine::GameObject> holder;
  /// Filled image showing hp / 100.
  engine::Ref<engine::Image> fillImage;
  /// The soldier on the same object.
  engine::Ref<EnemyBehaviour> enemy;
  /// The player's object, taken at creation, or on the first frame a player exists.
  engine::Ref<engine::GameObject> player;

  void Awake() override;
  void Update() override;

  /// The victory: time scale 0.7, after `delay` 0.3 with a reload, 0.5 s later 1 with
  /// GameVictory, then ShowCompletePanel(3). Waits are in game time.
  engine::Routine SlowMoDely(float delay);
  /// Raises GameCompleteRequested after `delay` game seconds.
  engine::Routine ShowCompletePanel(float delay);

 private:
  void UpdateHP();
  void OnDied();
  /// Another tagged soldier lives, or a wave generator still has soldiers to send.
  bool IsAnyEnemyLeft() const;
};

}  // namespace Warden
