#pragma once
// The shared table of surface kinds that footsteps look a ground texture up in.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {
class Texture;
}

namespace Warden {

/// One surface kind: the textures that count as it and the step sounds it makes.
struct TextureType {
  /// For the designer only; never read.
  std::string name;
  /// Textures that count as this surface, compared by identity.
  std::vector<std::shared_ptr<engine::Texture>> textures;
  /// Step sounds of this surface; one is picked at random per step.
  std::vector<engine::AudioClipPtr> footstepSounds;
};

/// The surface table, shared by every walking character.
class FootsetpData {
 public:
  /// Searched in array order.
  std::vector<TextureType> textureTypes;

  /// The first surface listing `texture`, or null. A surface without clips met on the way ends
  /// the search with null, silencing every surface listed after it. A null texture matches nothing.
  const TextureType* Find(const engine::Texture* texture) const;
};

}  // namespace Warden
