#pragma once
// Fires by itself while the crosshair rests on a living enemy soldier or zombie.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Warden {

class PlayerBehaviour;

class PlayerAutoshoot : public engine::Behaviour {
 public:
  /// Automatic fire is on.
  bool isEnabled = true;
  /// Take isEnabled from the saved automatic-fire switch when created.
  bool useSavedData = true;
  /// The player on the same object.
  engine::Ref<PlayerBehaviour> player;

  /// Finds the player and reads the saved switch.
  void Awake() override;
  /// Raises FireRequested while the aim rests on a living target.
  void Update() override;
};

}  // namespace Warden
