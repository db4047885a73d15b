#pragma once
// Generated surface textures for the run: each kind, size, seed and tint is made once, on first
// use, and shared after that, so a map pays only for the surfaces it shows, and only once.
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/procedural/SurfaceGenerator.h"
#include "engine/render/Texture.h"

namespace engine {

class Engine;

/// A generated surface as the renderer samples it.
struct SurfaceTextures {
  std::shared_ptr<Texture> Albedo;
  /// Tangent-space normals from the surface's height.
  std::shared_ptr<Texture> Normals;
};

class TextureCache : public Service {
 public:
  explicit TextureCache(Engine&) {}

  /// The textures of `kind` with `settings`, generated the first time they are asked for.
  SurfaceTextures Get(SurfaceKind kind, const SurfaceSettings& settings = {});
  /// Surfaces held.
  std::size_t Count() const { return _entries.size(); }
  /// Seconds spent generating so far (what the load-time budget counts).
  double GenerationSeconds() const { return _seconds; }

 private:
  struct Entry {
    SurfaceKind kind;
    SurfaceSettings settings;
    SurfaceTextures textures;
  };
  std::vector<Entry> _entries;
  double _seconds = 0;
};

}  // namespace engine
