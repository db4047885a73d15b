#include "engine/render/TextureLibrary.h"

#include "engine/core/Log.h"

namespace engine {

void TextureLibrary::Register(const std::string& name, std::shared_ptr<Texture> texture) {
  if (texture)
    _textures[name] = std::move(texture);
  else
    _textures.erase(name);
}

std::shared_ptr<Texture> TextureLibrary::Find(const std::string& name) const {
  auto it = _textures.find(name);
  if (it != _textures.end()) return it->second;
  if (_reported.insert(name).second) Log::Warning("render", "no texture is registered as \"" + name + "\"");
  return nullptr;
}

}  // namespace engine
