/*
 * Keeps shared textures and camera targets in two separate maps, so one name may stand in both and
 * callers ask each in turn.
 */
#include "engine/render/TextureLibrary.h"

#include "engine/core/Log.h"

namespace engine {

void TextureLibrary::Register(const std::string& name, std::shared_ptr<Texture> texture) {
  if (texture)
    _textures[name] = std::move(texture);
  else
    _textures.erase(name);
}

void TextureLibrary::RegisterTarget(const std::string& name, std::shared_ptr<RenderTexture> target) {
  if (target)
    _targets[name] = std::move(target);
  else
    _targets.erase(name);
}

std::shared_ptr<RenderTexture> TextureLibrary::FindTarget(const std::string& name) const {
  auto it = _targets.find(name);
  return it == _targets.end() ? nullptr : it->second;
}

std::shared_ptr<Texture> TextureLibrary::Find(const std::string& name) const {
  auto it = _textures.find(name);
  if (it != _textures.end()) return it->second;
  // The insert reports true just the first time a name goes in, so a sprite drawn each frame warns
  // once.
  if (!_targets.count(name) && _reported.insert(name).second)
    Log::Warning("Render", "no texture is registered as \"" + name + "\"");
  return nullptr;
}

}  // namespace engine
