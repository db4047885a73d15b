#pragma once
// Plays a step sound chosen by the surface under the foot, at a slightly varied pitch.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/player/FootsetpData.h"

namespace engine {
class AudioSource;
class MeshRenderer;
class Terrain;
}  // namespace engine

namespace Warden {

class FootstepSounds : public engine::Behaviour {
 public:
  /// Seconds after a step during which the next one is dropped.
  static constexpr float BlockTime = 0.15f;
  /// Length of the ground ray, from one unit above the object straight down.
  static constexpr float GroundRayLength = 1.3f;

  /// What the ground ray may hit.
  engine::LayerMask footstepLayers{1u};
  /// Plays the steps.
  engine::Ref<engine::AudioSource> audioSource;
  /// The surface table; none gives silence.
  std::shared_ptr<const FootsetpData> footsetpData;
  /// False during the block after a step.
  bool canPlaySound = true;

  /// Animation-event hook at each foot contact: blocks the next BlockTime seconds, then sounds
  /// the surface under the foot (a mesh's main texture or the terrain's dominant layer).
  void PlayFootstepSound();

  /// Assigns `clip` to `audioS`, sets a uniform random pitch in [min, max] when asked, and plays.
  static void PlaySound(engine::AudioSource& audioS, const engine::AudioClipPtr& clip, bool randomizePitch,
                        float randomPitchMin, float randomPitchMax);

 private:
  engine::Routine BlockRoutine();
  void PlayMeshSound(const engine::MeshRenderer& renderer);
  void PlayTerrainSound(const engine::Terrain& terrain, const engine::Vector3& point);
  /// Plays a random clip of the surface listing `texture`, if any, with pitch in [min, max].
  void PlaySurface(const engine::Texture* texture, float pitchMin, float pitchMax);
};

}  // namespace Warden
