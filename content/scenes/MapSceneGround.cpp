/*
 * Generates a small grey texture for each map's ground and pairs it with the footstep sounds of
 * that map's surface. Shade chooses a pattern from the map name, Make paints it pixel by pixel,
 * and the constructor stores each result in both the name lookup and the footstep table. All of
 * this happens at construction, so Texture only reads afterwards.
 */
#include "content/scenes/MapSceneGround.h"

#include <cmath>

#include "content/sounds/FootstepClips.h"
#include "engine/core/Math.h"
#include "engine/render/PixelBuffer.h"

namespace content {
namespace {

constexpr int Size = 32;

// Cheap hash noise in 0..1, so the patterns need no random state.
float Noise(int x, int y, int seed) {
  unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// Brightness of each map's detail, near 1 so the level file's ground colour still reads.
float Shade(std::string_view map, int x, int y) {
  const float n = Noise(x, y, 7);
  if (map == "desert") return 0.88f + 0.08f * std::sin((x + 3 * std::sin(y * 0.4f)) * 0.8f) + 0.04f * n;
  // Rows 0, 8, 16 and 24 are the dark joints. Size is a multiple of 8, so the joints stay evenly
  // spaced where the texture repeats.
  if (map == "dockyard") return (y % 8 == 0 ? 0.78f : 0.94f) + 0.06f * n;  // concrete slabs
  if (map == "snow") return 0.94f + 0.06f * n;
  return 0.84f + 0.16f * n * n;  // asphalt grit
}

std::shared_ptr<engine::Texture> Make(std::string_view map) {
  engine::PixelBuffer pixels(Size, Size);
  for (int y = 0; y < Size; ++y)
    for (int x = 0; x < Size; ++x) {
      const float s = Shade(map, x, y);
      pixels.Set(x, y, {s, s, s, 1});
    }
  return engine::Texture::FromPixels(std::move(pixels));
}

struct Ground {
  const char* map;
  FootstepClips::Surface surface;
};
constexpr Ground Grounds[] = {{"city", FootstepClips::Surface::Concrete},
                              {"desert", FootstepClips::Surface::Sand},
                              {"dockyard", FootstepClips::Surface::MetalDeck},
                              {"snow", FootstepClips::Surface::Snow}};

}  // namespace

MapSceneGround::MapSceneGround(engine::Engine&) : _footsteps(std::make_shared<Warden::FootsetpData>()) {
  for (const Ground& g : Grounds) {
    auto texture = Make(g.map);
    // The lookup and the footstep table share one texture object, so the ground's material and its
    // table entry refer to the same texture.
    _textures[g.map] = texture;
    Warden::TextureType& type = _footsteps->textureTypes.emplace_back();
    type.name = g.map;
    type.textures.push_back(texture);
    type.footstepSounds = FootstepClips::Steps(g.surface);
  }
}

std::shared_ptr<engine::Texture> MapSceneGround::Texture(std::string_view map) const {
  const auto it = _textures.find(std::string(map));
  return it == _textures.end() ? nullptr : it->second;
}

}  // namespace content
