#pragma once
// Composes one mesh from several engine meshes, each placed and coloured, so a figure of one
// material is one draw call: a MeshAssembly of a single piece, for parts that are meshes already.
#include <memory>

#include "engine/procedural/MeshAssembly.h"

namespace engine {

class ModelBuilder {
 public:
  /// Adds `part` placed at `position`/`rotation`/`scale` in model space, its vertices tinted `color`.
  ModelBuilder& Add(const Mesh& part, const Vector3& position, const Color& color,
                    const Quaternion& rotation = Quaternion(1, 0, 0, 0), const Vector3& scale = Vector3(1));
  /// The merged mesh of every part added so far.
  std::shared_ptr<Mesh> Build() const;

 private:
  MeshAssembly _parts;
};

}  // namespace engine
