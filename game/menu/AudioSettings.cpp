/*
 * Moves one volume between the preference store and the audio system. Load and Save clamp it to
 * 0..1, whereas Apply passes the field on as it stands, so code that assigns it directly should
 * respect that range.
 */
#include "game/menu/AudioSettings.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/prefs/PreferenceStore.h"

namespace Warden {

AudioSettings AudioSettings::Load() {
  AudioSettings s;
  s.MasterVolume = std::clamp(engine::PreferenceStore::Current().GetFloat(MasterVolumeKey, s.MasterVolume), 0.0f, 1.0f);
  return s;
}

void AudioSettings::Save() const {
  engine::PreferenceStore::Current().SetFloat(MasterVolumeKey, std::clamp(MasterVolume, 0.0f, 1.0f));
}

void AudioSettings::Apply(engine::Engine& engine) const {
  engine.GetService<engine::AudioSystem>().SetVolume(MasterVolume);
}

}  // namespace Warden
