#pragma once
// Textures by name, so UI sprites can name the picture they show.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"

namespace engine {

class Engine;

class TextureLibrary : public Service {
 public:
  explicit TextureLibrary(Engine&) {}

  /// Registers (or replaces) the texture called `name`; a null texture removes it.
  void Register(const std::string& name, std::shared_ptr<Texture> texture);
  /// The texture called `name`, or null (logged once per name as a warning).
  std::shared_ptr<Texture> Find(const std::string& name) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
  mutable std::set<std::string> _reported;
};

}  // namespace engine
