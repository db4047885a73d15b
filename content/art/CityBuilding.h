#pragma once
// A city building that fills a box: a shop floor with its door, shop windows, sign and awning;
// floors of framed windows with sills between ledges; a cornice, a parapet and roof gear. One seed
// chooses its walls, its sign colour and which windows are lit at night.
#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"

namespace content {

struct CityBuildingMeshes {
  /// Everything drawn with the painted material.
  std::shared_ptr<engine::Mesh> body;
  /// The lit windows and sign at night (null by day).
  std::shared_ptr<engine::Mesh> glow;
};

class CityBuilding {
 public:
  CityBuilding() = delete;
  /// The building of `size` centred on the origin. Its shop fronts face -z and the side toward
  /// `streetSide` (-1: -x, +1: +x); at `night` some windows and the sign are lit. A `distant`
  /// building, seen only from afar, has no window sills and no windows on its +z face.
  static CityBuildingMeshes Build(const engine::Vector3& size, std::uint32_t seed, float streetSide, bool night,
                                  bool distant = false);
};

}  // namespace content
