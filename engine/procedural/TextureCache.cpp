/*
 * Looks a surface up by a linear search over kind and settings; on a miss it generates the image,
 * derives the normals from its height, and stores and times the result.
 */
#include "engine/procedural/TextureCache.h"

#include <chrono>

namespace engine {

SurfaceTextures TextureCache::Get(SurfaceKind kind, const SurfaceSettings& settings) {
  for (const Entry& e : _entries)
    if (e.kind == kind && e.settings == settings) return e.textures;
  const auto start = std::chrono::steady_clock::now();
  const SurfaceImage image = SurfaceGenerator::Generate(kind, settings);
  SurfaceTextures textures;
  textures.Normals = std::make_shared<Texture>(NormalMap::FromHeight(image));
  textures.Albedo = std::make_shared<Texture>(image.Albedo);
  _seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  _entries.push_back({kind, settings, std::move(textures)});
  // The local was moved into the entry, so the result has to come from there.
  return _entries.back().textures;
}

}  // namespace engine
