/*
 * Chooses by map name which art dresses a level. DressMap hands the surroundings to that map's own
 * dressing and does nothing for a name it doesn't know; DressBlock gives a single level block its
 * visible mesh. City blocks go to CityDressing, those of the desert, snow and dockyard go through
 * a table of mesh builders, and the blocks of other maps become plain boxes.
 */
#include "content/art/MapDressing.h"

#include <cstdint>
#include <memory>
#include <string>

#include "content/art/ArtMaterials.h"
#include "content/art/ArtSeed.h"
#include "content/art/CityDressing.h"
#include "content/art/CityMarket.h"
#include "content/art/DesertDressing.h"
#include "content/art/DesertProps.h"
#include "content/art/DockDressing.h"
#include "content/art/DockProps.h"
#include "content/art/SnowDressing.h"
#include "content/art/SnowProps.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

// What a map's level blocks become, each filling its block; the seed comes from where it stands.
struct BlockArt {
  std::shared_ptr<engine::Mesh> (*landmark)(const engine::Vector3&, std::uint32_t);
  std::shared_ptr<engine::Mesh> (*wall)(const engine::Vector3&);
  std::shared_ptr<engine::Mesh> (*cover)(const engine::Vector3&, std::uint32_t);
};

const BlockArt* BlockArtOf(const std::string& map) {
  static const BlockArt desert{&DesertProps::House, &DesertProps::Wall, &DesertProps::Cover};
  static const BlockArt snow{&SnowProps::Cabin, &SnowProps::Wall, &SnowProps::Cover};
  static const BlockArt dockyard{&DockProps::Warehouse, &DockProps::Wall, &DockProps::Cover};
  // The city gets null here just as an unknown map does, so DressBlock has to deal with it before
  // asking.
  return map == "desert" ? &desert : map == "snow" ? &snow : map == "dockyard" ? &dockyard : nullptr;
}

}  // namespace

void MapDressing::DressMap(engine::GameObject& ground, const MapLayout& layout,
                           const std::vector<engine::GameObject*>& levelRoots) {
  if (layout.map == "desert") return DesertDressing::DressMap(ground, layout);
  if (layout.map == "snow") return SnowDressing::DressMap(ground, layout);
  // A root's index in levelRoots is also its level number for LightOf, so the roots must come in
  // level order. The desert and snow have returned by now, as their dressing takes no night roots.
  std::vector<engine::GameObject*> nightRoots;
  for (int i = 0; i < static_cast<int>(levelRoots.size()); ++i)
    if (layout.look.LightOf(i).night) nightRoots.push_back(levelRoots[i]);
  if (layout.map == "dockyard") return DockDressing::DressMap(ground, layout, nightRoots);
  if (layout.map != "city") return;
  CityDressing::DressMap(ground, layout, nightRoots);
  // The first mission's briefing sends the player into the market square.
  if (!levelRoots.empty() && !layout.levels.empty()) CityMarket::Place(*levelRoots[0], layout.levels[0]);
}

void MapDressing::DressBlock(engine::GameObject& block, const BlockSettings& b, const MapLayout& layout, int level) {
  if (layout.map == "city") return CityDressing::DressBlock(block, b, layout.look.LightOf(level).night);
  if (const BlockArt* art = BlockArtOf(layout.map)) {
    // Seeding by position gives a block the same look each time it is built, while blocks of equal
    // size in different places can differ.
    const std::uint32_t seed = ArtSeed::Of(b.position);
    // Any kind other than landmark or wall is treated as cover, here and in the plain colours
    // below.
    const std::shared_ptr<engine::Mesh> mesh = b.kind == "landmark" ? art->landmark(b.size, seed)
                                               : b.kind == "wall"   ? art->wall(b.size)
                                                                    : art->cover(b.size, seed);
    block.AddComponent<engine::MeshRenderer>(mesh, ArtMaterials::Painted());
    return;
  }
  const MapLook& look = layout.look;
  // A plain wall takes the colour halfway between landmark and ground, as no wall colour is read
  // from the look.
  const engine::Color color = b.kind == "landmark" ? look.landmark
                              : b.kind == "wall"   ? engine::Mathf::Lerp(look.landmark, look.ground, 0.5f)
                                                   : look.cover;
  block.AddComponent<engine::MeshRenderer>(engine::MeshPrimitives::Box(b.size),
                                           std::make_shared<engine::Material>(color));
}

}  // namespace content
