#pragma once
// Collects a level's static colliders as navigation-mesh geometry.
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

class GameObject;

class NavMeshColliderGatherer {
 public:
  /// Adds every active, enabled, non-trigger collider under `root` (root included) that has no
  /// rigidbody: boxes as boxes, meshes as their triangles, other shapes as their bounding boxes.
  /// Names the geometry after `root`.
  static void Gather(const GameObject& root, NavMeshGeometry& geometry);
};

}  // namespace engine
