#pragma once
// Shared pieces for content objects built from primitives: child objects and tinted meshes.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

class WeaponModels {
 public:
  WeaponModels() = delete;
  /// A new child of `parent` named `name` at `localPosition`.
  static engine::GameObject* Child(engine::GameObject& parent, std::string name,
                                   const engine::Vector3& localPosition = engine::Vector3(0));
  /// Draws `mesh` on `object` with the shared vertex-colour material (or an unlit one).
  static void Show(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh, bool unlit = false);
  /// As above with the mesh called `name`, built by `build` once per engine and shared by every copy.
  static void Show(engine::GameObject& object, const std::string& name,
                   const std::function<std::shared_ptr<engine::Mesh>()>& build, bool unlit = false);
};

}  // namespace content
