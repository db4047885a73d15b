#pragma once
// The grounds of the map scenes as an engine service: each map's small generated texture (grey
// detail the ground colour tints) and the footstep table that lists them, so steps sound by map.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Service.h"
#include "engine/render/Texture.h"
#include "game/player/FootsetpData.h"

namespace engine {
class Engine;
}

namespace content {

class MapSceneGround : public engine::Service {
 public:
  explicit MapSceneGround(engine::Engine&);

  /// The ground texture of `map` ("city" …); null for a map without one.
  std::shared_ptr<engine::Texture> Texture(std::string_view map) const;
  /// The surface table: one surface per map ground, each with its own step sounds.
  std::shared_ptr<const Warden::FootsetpData> Footsteps() const { return _footsteps; }

 private:
  std::unordered_map<std::string, std::shared_ptr<engine::Texture>> _textures;
  std::shared_ptr<Warden::FootsetpData> _footsteps;
};

}  // namespace content
