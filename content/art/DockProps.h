#pragma once
// The dockyard's props: shipping containers with corrugated sides and warehouses that fill the
// level's cover and landmark blocks, oil drums for its low cover, a concrete wall; stacks of
// containers, forklifts, the quay with its bollards, gantry cranes, a moored ship and the water.
#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace content {

class DockProps {
 public:
  DockProps() = delete;
  /// A warehouse of corrugated sheet of `size` centred on the origin: a roller door and a sign
  /// facing -z, a row of high windows, a shallow roof.
  static std::shared_ptr<engine::Mesh> Warehouse(const engine::Vector3& size, std::uint32_t seed);
  /// The boundary wall of `size` centred on the origin: concrete.
  static std::shared_ptr<engine::Mesh> Wall(const engine::Vector3& size);
  /// What fills a cover block of `size` centred on the origin: a container when it is tall, oil
  /// drums or a pallet of crates when it is low.
  static std::shared_ptr<engine::Mesh> Cover(const engine::Vector3& size, std::uint32_t seed);
  /// Two or three containers stacked, StackSize overall, along x on the origin.
  static std::shared_ptr<engine::Mesh> Stack(std::uint32_t seed);
  static constexpr engine::Vector3 StackSize{6.1f, 7.8f, 2.45f};
  /// A yellow forklift along x on the origin, its forks toward +x, ForkliftSize overall.
  static std::shared_ptr<engine::Mesh> Forklift();
  static constexpr engine::Vector3 ForkliftSize{3.4f, 2.3f, 1.3f};
  /// Four oil drums standing together on the origin, DrumsSize overall.
  static std::shared_ptr<engine::Mesh> Drums(std::uint32_t seed);
  static constexpr engine::Vector3 DrumsSize{1.3f, 0.9f, 1.3f};
  /// The quay along x, QuayDepth deep from z = 0 toward +z and QuayHeight high, `length` long,
  /// with bollards and tyre fenders along its far edge.
  static std::shared_ptr<engine::Mesh> Quay(float length);
  static constexpr float QuayDepth = 9, QuayHeight = 0.8f;
  /// A gantry crane standing on the origin, its boom reaching toward +z over the water.
  static std::shared_ptr<engine::Mesh> Crane();
  /// A cargo ship along x floating at the origin, its bow toward +x.
  static std::shared_ptr<engine::Mesh> Ship();
  /// Flat water `size` (x, z) on the origin; its texture coordinates follow x and z.
  static std::shared_ptr<engine::Mesh> Water(const engine::Vector2& size);
};

}  // namespace content
