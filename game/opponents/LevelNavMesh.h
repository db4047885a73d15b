#pragma once
// On a level root: when the level is switched on, the scene's navigation mesh is rebuilt from
// its static colliders (and those of a shared ground), so its soldiers and zombies can walk.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace Warden {

class LevelNavMesh : public engine::Behaviour {
 public:
  /// Ground shared by every level of a map (outside the level root); optional.
  engine::Ref<engine::GameObject> ground;

  /// Asks for a rebuild on the next update.
  void OnEnable() override;
  /// Rebuilds the mesh from this level and the ground once after each switch-on.
  void Update() override;

 private:
  bool _rebuildPending = false;
};

}  // namespace Warden
