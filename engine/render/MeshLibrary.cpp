/*
 * Returns the mesh stored under a name, calling the builder only when the name is absent; a null
 * result is kept too.
 */
#include "engine/render/MeshLibrary.h"

namespace engine {

std::shared_ptr<Mesh> MeshLibrary::Get(const std::string& name, const std::function<std::shared_ptr<Mesh>()>& build) {
  auto it = _meshes.find(name);
  if (it == _meshes.end()) it = _meshes.emplace(name, build()).first;
  return it->second;
}

}  // namespace engine
