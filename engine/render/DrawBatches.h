#pragma once
// Groups mesh draws that share geometry and material state into instanced draw calls.
#include <unordered_map>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"

namespace engine {

class Shader;

class DrawBatches {
 public:
  /// Forgets every queued draw.
  void Clear();
  /// Queues one instance of `mesh` with `material` (null: plain white) at `model`.
  void Add(Mesh& mesh, const Material* material, const Matrix4& model);
  /// Draws the opaque batches (`blended` false) or the see-through ones; sets material uniforms
  /// on `shader` when `withMaterials`. Counts into `stats`.
  void Draw(Shader& shader, bool withMaterials, bool blended, RenderStats& stats);

 private:
  struct Key {
    Mesh* mesh;
    Texture* texture;
    Vector4 uvTransform;
    bool unlit;
    bool blended;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Batch {
    Key key;
    std::shared_ptr<Texture> texture;  // kept alive until drawn
    std::vector<float> instances;      // 20 floats each: model matrix, colour
  };
  std::vector<Batch> _batches;
  std::unordered_map<Key, std::size_t, KeyHash> _index;
};

}  // namespace engine
