/*
 * Maps a ground texture to the surface entry that lists it, by walking the entries in order and
 * comparing pointers.
 */
#include "game/player/FootsetpData.h"

namespace Warden {

const TextureType* FootsetpData::Find(const engine::Texture* texture) const {
  if (!texture) return nullptr;
  for (const TextureType& type : textureTypes) {
    if (type.footstepSounds.empty()) return nullptr;
    for (const auto& candidate : type.textures)
      if (candidate.get() == texture) return &type;
  }
  return nullptr;
}

}  // namespace Warden
