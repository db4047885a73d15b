/*
 * Plays a clip on the one source these sounds share, so a new clip replaces the previous one.
 */
#include "game/player/PlayerSounds.h"

#include "engine/core/Log.h"

namespace Warden {

void PlayerSounds::PlaySound(const engine::AudioClipPtr& clip) const {
  if (!clip) {
    engine::Log::Error("PlayerBehaviour", "AudioClip is not settuped.");
    return;
  }
  if (!AudioSource) return;
  AudioSource->SetClip(clip);
  AudioSource->Play();
}

}  // namespace Warden
