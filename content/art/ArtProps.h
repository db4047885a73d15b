#pragma once
// Props more than one map builds, each in its own colours: crates, boundary walls, rocks, drums.
#include <cstdint>
#include <memory>

#include "content/art/ArtSeed.h"
#include "engine/procedural/ModelBuilder.h"
#include "engine/render/Mesh.h"

namespace content {

class ArtProps {
 public:
  ArtProps() = delete;
  /// Framed, braced crates of `wood` filling `l` × `h` × `w` along x on the ground: one tier, or
  /// two when it is tall; `random` varies their shade.
  static void Crates(engine::ModelBuilder& model, float l, float h, float w, const engine::Color& wood,
                     ArtSeed& random);
  /// A boundary wall of `size` centred on the origin, buttressed every six metres, under a
  /// rounded `cap`.
  static std::shared_ptr<engine::Mesh> BoundaryWall(const engine::Vector3& size, const engine::Color& wall,
                                                    const engine::Color& cap);
  /// A faceted rock of about `size` of `stone` sitting on the origin; with `snow` its upward faces
  /// are white.
  static std::shared_ptr<engine::Mesh> Rock(const engine::Vector3& size, std::uint32_t seed, const engine::Color& stone,
                                            bool snow = false);
};

}  // namespace content
