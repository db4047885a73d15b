#include "content/scenes/MapSceneGround.h"

#include <cmath>

#include "content/prefabs/ToneMix.h"
#include "engine/audio/Tone.h"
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

// A filtered noise burst: the cutoff and length give the surface its character. Made on first play.
engine::AudioClipPtr Step(const std::string& name, float cutoff, float seconds, float pitch) {
  engine::Tone t;
  t.Shape = engine::Waveform::Noise;
  t.Frequency = pitch;
  t.EndFrequency = pitch * 0.5f;
  t.Duration = seconds;
  t.Volume = 0.6f;
  t.Amplitude.Attack = 0.003f;
  t.Amplitude.Decay = seconds * 0.4f;
  t.Amplitude.Sustain = 0.3f;
  t.Amplitude.Release = seconds * 0.5f;
  t.Filter = engine::FilterType::LowPass;
  t.Cutoff = cutoff;
  return ToneMix::Deferred(name, {{t}}, 0.7f);
}

struct Surface {
  const char* map;
  float cutoff, seconds;
};
constexpr Surface Surfaces[] = {
    {"city", 2600, 0.07f}, {"desert", 900, 0.12f}, {"dockyard", 3600, 0.06f}, {"snow", 1600, 0.16f}};

}  // namespace

MapSceneGround::MapSceneGround(engine::Engine&) : _footsteps(std::make_shared<Warden::FootsetpData>()) {
  for (const Surface& s : Surfaces) {
    auto texture = Make(s.map);
    _textures[s.map] = texture;
    Warden::TextureType& type = _footsteps->textureTypes.emplace_back();
    type.name = s.map;
    type.textures.push_back(texture);
    // Two variants a little apart, so a run of steps does not repeat one sample.
    for (int i = 0; i < 2; ++i)
      type.footstepSounds.push_back(Step(std::string("Step") + s.map + std::to_string(i), s.cutoff * (1 + 0.15f * i),
                                         s.seconds, 4000 + 1500 * i));
  }
}

std::shared_ptr<engine::Texture> MapSceneGround::Texture(std::string_view map) const {
  const auto it = _textures.find(std::string(map));
  return it == _textures.end() ? nullptr : it->second;
}

}  // namespace content
