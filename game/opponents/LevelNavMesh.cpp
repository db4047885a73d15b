#include "game/opponents/LevelNavMesh.h"

#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshColliderGatherer.h"

namespace Warden {

// The root's hooks run before its children count as active, so the blocks could not be gathered
// here: the mesh would be the bare ground and everyone would walk into the cover.
void LevelNavMesh::OnEnable() { _rebuildPending = true; }

void LevelNavMesh::Update() {
  if (!_rebuildPending) return;
  _rebuildPending = false;
  engine::NavMeshGeometry geometry;
  geometry.Name = gameObject()->Name;
  engine::NavMeshColliderGatherer::Gather(*gameObject(), geometry);
  if (const engine::GameObject* shared = ground.Get()) engine::NavMeshColliderGatherer::Gather(*shared, geometry);
  gameObject()->GetScene()->GetService<engine::NavMesh>().Rebuild(geometry);
}

}  // namespace Warden
