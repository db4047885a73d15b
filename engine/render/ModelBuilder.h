#pragma once
// Composes one mesh from several primitives, each placed and coloured, so a figure is one draw call.
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

class ModelBuilder {
 public:
  /// Adds `part` placed at `position`/`rotation`/`scale` in model space, its vertices tinted `color`.
  ModelBuilder& Add(const Mesh& part, const Vector3& position, const Color& color,
                    const Quaternion& rotation = Quaternion(1, 0, 0, 0), const Vector3& scale = Vector3(1));
  /// The merged mesh of every part added so far.
  std::shared_ptr<Mesh> Build() const;
  int PartCount() const { return _parts; }

 private:
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  int _parts = 0;
};

}  // namespace engine
