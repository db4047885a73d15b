/*
 * Finds the lowest world-space point of a pickup's meshes, then shifts the root vertically by the
 * gap between it and the ground.
 */
#include "content/prefabs/pickups/PickupPlacement.h"

#include <algorithm>
#include <limits>

#include "engine/render/MeshRenderer.h"

namespace content {

void PickupPlacement::Rest(engine::GameObject& pickup, float groundY) {
  engine::Transform& root = *pickup.transform();
  float lowest = std::numeric_limits<float>::infinity();
  for (const engine::MeshRenderer* shown : pickup.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!shown->MeshData) continue;
    const engine::Vector3 lo = shown->MeshData->BoundsMin(), hi = shown->MeshData->BoundsMax();
    // Every corner: the model may be turned or scaled on its way up to the root.
    for (int corner = 0; corner < 8; ++corner) {
      // Each bit of the index picks one axis: corner 5 (binary 101) is hi.x, lo.y, hi.z.
      const engine::Vector3 local(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
      lowest = std::min(lowest, shown->transform()->TransformPoint(local).y);
    }
  }
  // Still infinite means no mesh was found; the root's own height stands in.
  if (lowest == std::numeric_limits<float>::infinity()) lowest = root.Position().y;
  // With the lowest point at 1.2 and ground at 1.0, a root at 1.5 moves to 1.3.
  root.SetPosition(root.Position() + engine::Vector3(0, groundY - lowest, 0));
}

}  // namespace content
