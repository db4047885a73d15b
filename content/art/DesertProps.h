#pragma once
// The desert's props: mud-brick houses and walls that fill the level's landmark and wall blocks,
// crates and sandbag walls that fill its cover; palms, tents, the helicopter pad and the shape of
// the dunes round the levels.
#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace content {

class DesertProps {
 public:
  DesertProps() = delete;
  /// A flat-roofed mud-brick house of `size` centred on the origin: storeys of small windows under
  /// wooden lintels, a door facing -z, beam ends under the parapet.
  static std::shared_ptr<engine::Mesh> House(const engine::Vector3& size, std::uint32_t seed);
  /// The boundary wall of `size` centred on the origin, of mud brick.
  static std::shared_ptr<engine::Mesh> Wall(const engine::Vector3& size);
  /// What fills a cover block of `size` centred on the origin: a sandbag wall or crates.
  static std::shared_ptr<engine::Mesh> Cover(const engine::Vector3& size, std::uint32_t seed);
  /// A palm standing on the origin, its trunk leaning toward +x.
  static std::shared_ptr<engine::Mesh> Palm(std::uint32_t seed);
  /// A ridge tent along x standing on the origin, TentSize overall, open toward -x.
  static std::shared_ptr<engine::Mesh> Tent();
  static constexpr engine::Vector3 TentSize{4.0f, 2.2f, 3.0f};
  /// A round concrete landing pad of PadRadius on the ground, marked with a ring and an H.
  static std::shared_ptr<engine::Mesh> HelicopterPad();
  static constexpr float PadRadius = 6;
  /// The height of the dunes at (x, z), in metres.
  static float DuneHeight(float x, float z);
};

}  // namespace content
