#pragma once
// Groups mesh draws that share geometry and material state into instanced draw calls; opaque
// batches of few vertices in all are merged, per material state, into one draw.
// Its storage is kept from frame to frame so a steady frame allocates nothing.
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "engine/render/DynamicMesh.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"

namespace engine {

class LitShaders;
class Shader;

class DrawBatches {
 public:
  /// A batch is merged only when its instances have at most this many vertices in all; a bigger one
  /// costs less as one instanced call than transformed on the CPU.
  static constexpr std::size_t MaxMergedVertices = 4096;

  /// Forgets every queued draw.
  void Clear();
  /// Queues one instance of `mesh` with `material` (null: plain white) at `model`; a skinned mesh
  /// drawn with a non-empty `palette` is drawn on its own, bent by it.
  void Add(Mesh& mesh, const Material* material, const Matrix4& model, const std::vector<Matrix4>* palette = nullptr);
  /// Draws the opaque batches (`blended` false) or the see-through ones, each with the lit program
  /// of its material's features and that material's uniforms. Counts into `stats`.
  void Draw(LitShaders& shaders, bool blended, RenderStats& stats);
  /// As Draw, every batch with `shader` as it is (depth from the sun): no materials.
  void DrawPlain(Shader& shader, bool blended, RenderStats& stats);

 private:
  struct State {
    Texture* texture;
    Vector4 uvTransform;
    Vector3 emission;
    bool unlit;
    bool blended;
    Texture* normalTexture;
    bool triplanar;
    float macroVariation;
    bool operator==(const State&) const = default;
  };
  struct Key {
    Mesh* mesh;
    State state;
    const void* pose;  // the palette's owner for a skinned draw, so each keeps its own batch
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Batch {
    Key key;
    std::shared_ptr<Texture> texture;  // kept alive until drawn
    std::shared_ptr<Texture> normalTexture;
    std::vector<float> instances;      // 20 floats each: model matrix, colour
    std::vector<Matrix4> palette;      // bone matrices of a skinned draw
    int merge = -1;                    // index into _merges when merged
  };
  struct Merge {
    State state;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> normalTexture;
    std::size_t firstBatch = 0;
    int batches = 0;
    bool drawn = false;
    std::unique_ptr<DynamicMesh> mesh = std::make_unique<DynamicMesh>();
  };
  void MergeSmallBatches();
  Merge& MergeFor(const Batch& batch, std::size_t index);
  // `plain` null: each batch with the lit program of its material.
  void DrawAll(Shader* plain, LitShaders* lit, bool blended, RenderStats& stats);
  static Shader* UseState(LitShaders& shaders, const State& state, Texture* texture);

  std::vector<Batch> _batches;  // the first _usedBatches are this frame's, nearest first
  std::size_t _usedBatches = 0;
  std::vector<Merge> _merges;
  std::size_t _usedMerges = 0;
  bool _merged = false;
  // Map nodes freed by Clear go back to this pool and are reused by the next frame's inserts.
  std::pmr::unsynchronized_pool_resource _pool;
  std::pmr::unordered_map<Key, std::size_t, KeyHash> _index{&_pool};
};

}  // namespace engine
