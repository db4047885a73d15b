#include "game/opponents/LevelNavMesh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshColliderGatherer.h"

namespace Warden {

// When the root itself is switched on, its hooks run before its children count as active: a
// mesh gathered then would be the bare ground, and everyone would walk into the cover, so the
// build waits for the next update. Whatever mesh is there or waiting belongs to a level switched
// on before (at a map load, the last one built), and is dropped rather than built for one frame.
void LevelNavMesh::OnEnable() {
  if (ChildrenSwitchedOn()) return Rebuild();
  _rebuildPending = true;
  gameObject()->GetScene()->GetService<engine::NavMesh>().Clear();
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
