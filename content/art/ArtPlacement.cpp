/*
 * Assembles map art from independent steps: Piece makes and turns a child object, Draw gives it a
 * renderer and Solid a collider, so a piece can be drawn without blocking the way. Shared supplies
 * the mesh that Draw takes.
 */
#include "content/art/ArtPlacement.h"

#include "content/prefabs/weapons/WeaponModels.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace content {

engine::GameObject* ArtPlacement::Piece(engine::GameObject& parent, const std::string& name, const engine::Vector3& at,
                                        float yaw) {
  engine::GameObject* g = WeaponModels::Child(parent, name, at);
  g->transform()->SetLocalEulerAngles({0, yaw, 0});
  return g;
}

void ArtPlacement::Draw(engine::GameObject& g, std::shared_ptr<engine::Mesh> mesh,
                        const std::shared_ptr<engine::Material>& material) {
  g.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
}

// The name is what identifies the mesh: a later call with the same name gets the first mesh, so
// designs differing in size or colour need different names.
std::shared_ptr<engine::Mesh> ArtPlacement::Shared(engine::GameObject& g, const std::string& name,
                                                   const std::function<std::shared_ptr<engine::Mesh>()>& build) {
  return g.GetEngine().GetService<engine::MeshLibrary>().Get(name, build);
}

void ArtPlacement::Solid(engine::GameObject& g, const engine::Vector3& size, const engine::Vector3& centre) {
  auto* box = g.AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetCentre(centre);
}

}  // namespace content
