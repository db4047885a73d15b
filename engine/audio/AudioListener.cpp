/*
 * Puts an enabled listener on the audio system's list and takes a disabled one off if that service
 * exists.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioListener::OnEnable() { GetEngine().GetService<AudioSystem>().AddListener(this); }

void AudioListener::OnDisable() {
  if (auto* system = GetEngine().FindService<AudioSystem>()) system->RemoveListener(this);
}

}  // namespace engine
