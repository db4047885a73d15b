/*
 * Supplies materials in two ways. Painted, LitWindow and LampGlow each hand out one static object,
 * made on first call and shared by the whole process. Textured, and Paving through it, make a new
 * material on every call around textures from the engine's cache, so a caller that wants several
 * meshes to share one must keep the result.
 */
#include "content/art/ArtMaterials.h"

#include "engine/core/Engine.h"
#include "engine/procedural/TextureCache.h"

namespace content {
namespace {

std::shared_ptr<engine::Material> Glowing(const engine::Color& light) {
  auto m = std::make_shared<engine::Material>(engine::Color::White());
  m->Emission = light;
  return m;
}

}  // namespace

// Changing the material through this pointer changes it for everything that holds it.
const std::shared_ptr<engine::Material>& ArtMaterials::Painted() {
  static const auto m = std::make_shared<engine::Material>(engine::Color::White());
  return m;
}

std::shared_ptr<engine::Material> ArtMaterials::Textured(engine::Engine& e, engine::SurfaceKind kind,
                                                         const engine::Color& tint, float tiling) {
  const engine::SurfaceTextures surface = e.GetService<engine::TextureCache>().Get(kind);
  auto m = std::make_shared<engine::Material>(tint);
  m->MainTexture = surface.Albedo;
  m->NormalTexture = surface.Normals;
  m->Triplanar = true;
  m->Tiling = {tiling, tiling};
  m->MacroVariation = 0.5f;
  return m;
}

std::shared_ptr<engine::Material> ArtMaterials::Paving(engine::Engine& e) {
  return Textured(e, engine::SurfaceKind::Concrete, engine::Color::White(), 0.5f);
}

const std::shared_ptr<engine::Material>& ArtMaterials::LitWindow() {
  static const auto m = Glowing({1.1f, 0.8f, 0.45f, 1});
  return m;
}

const std::shared_ptr<engine::Material>& ArtMaterials::LampGlow() {
  static const auto m = Glowing({2.4f, 1.9f, 1.2f, 1});
  return m;
}

}  // namespace content
