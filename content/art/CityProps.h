#pragma once
// The city's props: what a level's cover blocks become (concrete barriers, planters, dumpsters,
// hoardings, kiosks, box vans, parked cars), each filling its block so the block's collider is its shape; and
// the street furniture (lamps, benches, bins, traffic lights).
#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace content {

class CityProps {
 public:
  CityProps() = delete;
  /// The prop that fills a cover block of `size`, centred on the origin; `seed` picks among those
  /// that fit.
  static std::shared_ptr<engine::Mesh> Cover(const engine::Vector3& size, std::uint32_t seed);
  /// A boundary wall of `size` centred on the origin: brick between pillars, under a coping.
  static std::shared_ptr<engine::Mesh> Wall(const engine::Vector3& size);
  /// A street lamp standing on the origin, its arm reaching along +x to the head at LampHead.
  static std::shared_ptr<engine::Mesh> Lamp();
  /// The lamp's glass, drawn glowing.
  static std::shared_ptr<engine::Mesh> LampGlass();
  static constexpr engine::Vector3 LampHead{1.3f, 5.6f, 0};
  /// A park bench along x, seat facing -z.
  static std::shared_ptr<engine::Mesh> Bench();
  static std::shared_ptr<engine::Mesh> Bin();
  /// A traffic light on its post, its lamps facing -z.
  static std::shared_ptr<engine::Mesh> TrafficLight();
};

}  // namespace content
