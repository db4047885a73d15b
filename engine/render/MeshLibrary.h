#pragma once
// Meshes by name, built once per engine and shared by every object that shows them, so spawning
// another copy of a model builds nothing and the renderer can instance the copies.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/render/Mesh.h"

namespace engine {

class Engine;

class MeshLibrary : public Service {
 public:
  explicit MeshLibrary(Engine&) {}

  /// The mesh called `name`, made by `build` on first use.
  std::shared_ptr<Mesh> Get(const std::string& name, const std::function<std::shared_ptr<Mesh>()>& build);
  /// Names held.
  std::size_t Count() const { return _meshes.size(); }

 private:
  std::unordered_map<std::string, std::shared_ptr<Mesh>> _meshes;
};

}  // namespace engine
