#pragma once
// Placing the map art: named pieces under a parent, drawn with shared meshes so every copy of a
// design is one instance of it, and solid where they stand in the way.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace content {

class ArtPlacement {
 public:
  ArtPlacement() = delete;
  /// A child of `parent` called `name` at local `at`, turned `yaw` degrees about +Y.
  static engine::GameObject* Piece(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                                   float yaw = 0);
  static void Draw(engine::GameObject& g, std::shared_ptr<engine::Mesh> mesh,
                   const std::shared_ptr<engine::Material>& material);
  /// The mesh called `name`, built by `build` once per engine.
  static std::shared_ptr<engine::Mesh> Shared(engine::GameObject& g, const std::string& name,
                                              const std::function<std::shared_ptr<engine::Mesh>()>& build);
  /// A box collider of `size` at local `centre`: what the navigation mesh and bullets meet.
  static void Solid(engine::GameObject& g, const engine::Vector3& size, const engine::Vector3& centre);
};

}  // namespace content
