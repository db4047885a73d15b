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

const std::shared_ptr<engine::Material>& ArtMaterials::Painted() {
  static const auto m = std::make_shared<engine::Material>(engine::Color::White());
  return m;
}

std::shared_ptr<engine::Material> ArtMaterials::Paving(engine::Engine& e) {
  const engine::SurfaceTextures concrete = e.GetService<engine::TextureCache>().Get(engine::SurfaceKind::Concrete);
  auto m = std::make_shared<engine::Material>(engine::Color::White());
  m->MainTexture = concrete.Albedo;
  m->NormalTexture = concrete.Normals;
  m->Triplanar = true;
  m->Tiling = {0.5f, 0.5f};
  m->MacroVariation = 0.5f;
  return m;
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
