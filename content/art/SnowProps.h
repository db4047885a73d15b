#pragma once
// The snowfield's props: timber lodges under snowy roofs that fill the level's landmark blocks, a
// stone wall under snow for its boundary, log piles and snowed-over crates for its cover; pines,
// fences, the frozen lake, the shape of the hills and the falling snow.
#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/ParticleSettings.h"

namespace content {

class SnowProps {
 public:
  SnowProps() = delete;
  /// A log-walled lodge of `size` centred on the origin under a steep snowy roof (its ridge along
  /// x), with framed windows, a door facing -z and a stone chimney.
  static std::shared_ptr<engine::Mesh> Cabin(const engine::Vector3& size, std::uint32_t seed);
  /// The boundary wall of `size` centred on the origin: grey stone under snow.
  static std::shared_ptr<engine::Mesh> Wall(const engine::Vector3& size);
  /// What fills a cover block of `size` centred on the origin: a log pile or crates, under snow.
  static std::shared_ptr<engine::Mesh> Cover(const engine::Vector3& size, std::uint32_t seed);
  /// A snowy pine standing on the origin.
  static std::shared_ptr<engine::Mesh> Pine(std::uint32_t seed);
  /// A post-and-rail fence FenceLength long along x, standing on the origin.
  static std::shared_ptr<engine::Mesh> Fence();
  static constexpr float FenceLength = 4;
  /// A frozen pond lying on the ground, LakeRadius across in x and z.
  static std::shared_ptr<engine::Mesh> Lake();
  static constexpr engine::Vector2 LakeRadius{10, 6.5f};
  /// The height of the hills at (x, z), in metres.
  static float HillHeight(float x, float z);
  /// Flakes drifting down over a 40 × 40 m area round the emitter.
  static engine::ParticleSettings Snowfall();
};

}  // namespace content
