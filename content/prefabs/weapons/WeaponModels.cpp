/*
 * Gives prefab builders two helpers: making child objects and putting meshes on them. The named
 * Show gets its mesh from the engine's library, which calls the builder only the first time a name
 * is asked for, and passes it to the other Show. That one adds a renderer with one of two
 * process-wide materials, so changing either material alters everything drawn with it.
 */
#include "content/prefabs/weapons/WeaponModels.h"

#include "engine/core/Engine.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace content {

engine::GameObject* WeaponModels::Child(engine::GameObject& parent, std::string name,
                                        const engine::Vector3& localPosition) {
  engine::GameObject* child = parent.GetEngine().CreateGameObject(std::move(name));
  child->transform()->SetParent(parent.transform(), false);
  child->transform()->SetLocalPosition(localPosition);
  // Copied once, here: a layer given to the parent later does not reach this child.
  child->Layer = parent.Layer;
  return child;
}

void WeaponModels::Show(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh, bool unlit) {
  // Colours live in the vertices, so every part shares one white material.
  static const auto lit = std::make_shared<engine::Material>(engine::Color::White());
  static const auto glow = [] {
    auto m = std::make_shared<engine::Material>(engine::Color::White());
    m->Unlit = true;
    return m;
  }();
  object.AddComponent<engine::MeshRenderer>(std::move(mesh), unlit ? glow : lit);
}

void WeaponModels::Show(engine::GameObject& object, const std::string& name,
                        const std::function<std::shared_ptr<engine::Mesh>()>& build, bool unlit) {
  Show(object, object.GetEngine().GetService<engine::MeshLibrary>().Get(name, build), unlit);
}

}  // namespace content
