#pragma once
// Textures by name, so UI sprites can name the picture they show.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

class Engine;

class TextureLibrary : public Service {
 public:
  explicit TextureLibrary(Engine&) {}

  /// Registers (or replaces) the texture called `name`; a null texture removes it.
  void Register(const std::string& name, std::shared_ptr<Texture> texture);
  /// Registers (or replaces) a camera's target under `name`, so UI images can show it (the radar); null removes it.
  void RegisterTarget(const std::string& name, std::shared_ptr<RenderTexture> target);
  /// The texture called `name`, or null (logged once per name as a warning when no target has that name either).
  std::shared_ptr<Texture> Find(const std::string& name) const;
  /// The camera target called `name`, or null.
  std::shared_ptr<RenderTexture> FindTarget(const std::string& name) const;

 private:
  std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
  std::unordered_map<std::string, std::shared_ptr<RenderTexture>> _targets;
  mutable std::set<std::string> _reported;
};

}  // namespace engine
