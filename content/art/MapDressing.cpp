#include "content/art/MapDressing.h"

#include <memory>

#include "content/art/CityDressing.h"
#include "content/art/DesertDressing.h"
#include "content/art/DockDressing.h"
#include "content/art/SnowDressing.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"

namespace content {

void MapDressing::DressMap(engine::GameObject& ground, const MapLayout& layout,
                           const std::vector<engine::GameObject*>& levelRoots) {
  if (layout.map == "desert") return DesertDressing::DressMap(ground, layout);
  if (layout.map == "snow") return SnowDressing::DressMap(ground, layout);
  std::vector<engine::GameObject*> nightRoots;
  for (int i = 0; i < static_cast<int>(levelRoots.size()); ++i)
    if (layout.look.LightOf(i).night) nightRoots.push_back(levelRoots[i]);
  if (layout.map == "dockyard") return DockDressing::DressMap(ground, layout, nightRoots);
  if (layout.map == "city") CityDressing::DressMap(ground, layout, nightRoots);
}

void MapDressing::DressBlock(engine::GameObject& block, const BlockSettings& b, const MapLayout& layout, int level) {
  if (layout.map == "city") return CityDressing::DressBlock(block, b, layout.look.LightOf(level).night);
  if (layout.map == "desert") return DesertDressing::DressBlock(block, b);
  if (layout.map == "snow") return SnowDressing::DressBlock(block, b);
  if (layout.map == "dockyard") return DockDressing::DressBlock(block, b);
  const MapLook& look = layout.look;
  const engine::Color color = b.kind == "landmark" ? look.landmark
                              : b.kind == "wall"   ? engine::Mathf::Lerp(look.landmark, look.ground, 0.5f)
                                                   : look.cover;
  block.AddComponent<engine::MeshRenderer>(engine::MeshPrimitives::Box(b.size),
                                           std::make_shared<engine::Material>(color));
}

}  // namespace content
