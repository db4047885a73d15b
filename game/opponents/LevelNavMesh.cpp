#include "game/opponents/LevelNavMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshColliderGatherer.h"

namespace Warden {

// When the root itself is switched on, its hooks run before its children count as active: a
// mesh gathered then would be the bare ground, and everyone would walk into the cover. The old
// mesh serves until the next update.
void LevelNavMesh::OnEnable() {
  if (ChildrenSwitchedOn())
    Rebuild();
  else
    _rebuildPending = true;
}

void LevelNavMesh::Update() {
  if (_rebuildPending) Rebuild();
}

bool LevelNavMesh::ChildrenSwitchedOn() const {
  for (const engine::Transform* child : transform()->Children())
    if (child->gameObject()->ActiveSelf() && !child->gameObject()->ActiveInHierarchy()) return false;
  return true;
}

void LevelNavMesh::Rebuild() {
  _rebuildPending = false;
  engine::NavMeshGeometry geometry;
  geometry.Name = gameObject()->Name;
  engine::NavMeshColliderGatherer::Gather(*gameObject(), geometry);
  if (const engine::GameObject* shared = ground.Get()) engine::NavMeshColliderGatherer::Gather(*shared, geometry);
  gameObject()->GetScene()->GetService<engine::NavMesh>().Rebuild(geometry);
}

}  // namespace Warden
