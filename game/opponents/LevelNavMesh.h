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

  /// Rebuilds the mesh now, or on the next update while the level's children are still being switched on.
  void OnEnable() override;
  /// Runs a rebuild put off by OnEnable.
  void Update() override;

 private:
  bool ChildrenSwitchedOn() const;
  void Rebuild();

  bool _rebuildPending = false;
};

}  // namespace Warden
