#include "game/opponents/LevelNavMesh.h"

#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshColliderGatherer.h"

namespace Warden {

void LevelNavMesh::OnEnable() {
  engine::NavMeshGeometry geometry;
  geometry.Name = gameObject()->Name;
  engine::NavMeshColliderGatherer::Gather(*gameObject(), geometry);
  if (const engine::GameObject* shared = ground.Get()) engine::NavMeshColliderGatherer::Gather(*shared, geometry);
  gameObject()->GetScene()->GetService<engine::NavMesh>().Rebuild(geometry);
}

}  // namespace Warden
