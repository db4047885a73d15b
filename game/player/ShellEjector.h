#pragma once
// Throws a shell out to the left every frame while active (a stand-alone spawner).
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"

namespace Warden {

class ShellEjector : public engine::Behaviour {
 public:
  /// Seconds after which a shell stops being simulated.
  static constexpr float SettleTime = 3;
  /// Seconds after which a shell is removed from the scene.
  static constexpr float RemoveTime = 10;

  /// The shell, a physics body.
  const engine::Prefab* bulletShell = nullptr;
  /// Sideways speed of a shell, units per second.
  float ejectSpeed = 10;

  /// Ejects one shell.
  void Update() override;
};

}  // namespace Warden
