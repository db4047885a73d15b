/*
 * Turns play, pause and stop calls into work on voices: one for the main clip, one per one-shot,
 * and detached copies of stopped voices that fade out. Volume, pitch and position changes reach
 * voices already playing in Advance, which also moves the clocks, steps the fades and drops
 * finished one-shots. The source joins the audio system on first need and asks it for the device
 * on use, so after a device change MoveToDevice only has to restart the voices there.
 */
#include "engine/audio/AudioSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Variation of its own: what sounds a play picks must not move the game's seeded random rolls
// (the same seed plays the same mission with sound on or off).
float Vary() {
  // One sequence shared by all sources. The state must not be 0, which these shifts could never
  // leave; a nonzero state stays nonzero.
  static std::uint32_t state = 2463534242u;
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 4294967295.0f;
}
}  // namespace

AudioSystem& AudioSource::System() {
  if (!_system) {
    _system = &GetEngine().GetService<AudioSystem>();
    // Runs once per source, so it is listed a single time for the per-frame update.
    _system->Register(this);
  }
  return *_system;
}

AudioDevice& AudioSource::Device() { return System().Device(); }

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip != _main.Clip()) _main.SetClip(Device(), std::move(clip));
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, 0.0f, 3.0f); }

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  _main.SetLoop(Device(), loop);
}

void AudioSource::SetPitchJitter(float jitter) { _pitchJitter = std::clamp(jitter, 0.0f, 0.5f); }

void AudioSource::SetAirAbsorption(float factor) { _airAbsorption = std::clamp(factor, 0.0f, 10.0f); }

void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::SetMinDistance(float metres) {
  _minDistance = std::max(metres, 0.01f);
  // Raising the minimum past the maximum drags the maximum along, so the maximum is never the
  // smaller.
  _maxDistance = std::max(_maxDistance, _minDistance);
}

void AudioSource::SetMaxDistance(float metres) { _maxDistance = std::max(metres, _minDistance); }

bool AudioSource::CanPlay(const char* operation) const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning("Audio",
               fmt::format("{} on the disabled audio source of \"{}\" is ignored", operation, gameObject()->Name));
  return false;
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  // With 3 variants a draw of 0.5 gives index 1. Vary can round up to exactly 1, which would index
  // past the end, hence the min. The chosen variant then becomes the main voice's clip.
  AudioClipPtr clip = _variants.empty()
                          ? _main.Clip()
                          : _variants[std::min(_variants.size() - 1,
                                               static_cast<size_t>(Vary() * static_cast<float>(_variants.size())))];
  if (!clip) {
    Log::Warning("Audio", fmt::format("Play on the audio source of \"{}\" has no clip", gameObject()->Name));
    return;
  }
  _paused = false;
  // With a jitter of 0.1, a draw of 0.25 gives 1 + 0.1 * -0.5 = 0.95.
  _jitter = _pitchJitter > 0 ? 1 + _pitchJitter * (2 * Vary() - 1) : 1;
  _main.Play(Device(), std::move(clip), 0, _loop);
  _main.SetHeld(Device(), System().Holding());
  for (OneShot& shot : _oneShots) shot.Voice.SetPaused(Device(), false);
}

void AudioSource::Stop() {
  _paused = false;
  FadeOut(_main, _volume);
  for (OneShot& shot : _oneShots) {
    FadeOut(shot.Voice, _volume * shot.VolumeScale);
    shot.Voice.Release(Device());
  }
  _oneShots.clear();
}

void AudioSource::FadeOut(AudioVoice& voice, float gain) {
  if (!voice.IsPlaying() || !Device().Audible()) return voice.Stop(Device());
  // The copy takes over the device voice and Detach makes the original forget it, so a later
  // Release or Play on the original cannot touch the fading sound.
  _fading.push_back({voice, gain, StopFade});
  voice.Detach();
}

void AudioSource::ReleaseFading() {
  for (Fading& f : _fading) f.Voice.Release(Device());
  _fading.clear();
}

void AudioSource::Pause() {
  _paused = true;
  ReleaseFading();
  _main.SetPaused(Device(), true);
  for (OneShot& shot : _oneShots) shot.Voice.SetPaused(Device(), true);
}

void AudioSource::UnPause() {
  _paused = false;
  _main.SetPaused(Device(), false);
  for (OneShot& shot : _oneShots) shot.Voice.SetPaused(Device(), false);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (!clip) {
    Log::Warning("Audio", fmt::format("PlayOneShot on the audio source of \"{}\" got no clip", gameObject()->Name));
    return;
  }
  OneShot& shot = _oneShots.emplace_back(OneShot{{}, std::max(volumeScale, 0.0f)});
  shot.Voice.Play(Device(), std::move(clip), 0, false);
  shot.Voice.SetHeld(Device(), System().Holding());
  shot.Voice.Configure(Device(), Settings(_volume * shot.VolumeScale));
  // Voice.Play clears the pause flag, so a shot fired on a paused source is paused after it
  // starts.
  if (_paused) shot.Voice.SetPaused(Device(), true);
}

bool AudioSource::IsPlaying() const {
  return _main.IsPlaying() ||
         std::any_of(_oneShots.begin(), _oneShots.end(), [](const OneShot& s) { return s.Voice.IsPlaying(); });
}

void AudioSource::SetTime(float seconds) {
  if (!_main.Clip()) return;
  if (!_main.IsPlaying() && !_main.IsPaused()) return;
  // Play clears the paused state, so it is noted here and put back after the seek.
  bool paused = _main.IsPaused();
  _main.Play(Device(), _main.Clip(), seconds, _loop);
  _main.SetPaused(Device(), paused);
}

VoiceSettings AudioSource::Settings(float gain) const {
  VoiceSettings s;
  s.Gain = _mute ? 0 : gain;
  s.Pitch = PlayingPitch();
  s.AirAbsorption = _airAbsorption;
  s.SpatialBlend = _spatialBlend;
  s.Position = transform()->Position();
  s.MinDistance = _minDistance;
  s.MaxDistance = _maxDistance;
  return s;
}

void AudioSource::Advance(float seconds) {
  AudioDevice& device = Device();
  _main.Advance(device, seconds, PlayingPitch());
  _main.Configure(device, Settings(_volume));
  for (OneShot& shot : _oneShots) {
    shot.Voice.Advance(device, seconds, PlayingPitch());
    shot.Voice.Configure(device, Settings(_volume * shot.VolumeScale));
  }
  std::erase_if(_fading, [&](Fading& f) {
    f.Left -= seconds;
    f.Voice.Advance(device, seconds, PlayingPitch());
    if (f.Left > 0 && f.Voice.IsPlaying()) {
      // The gain falls in a straight line: from 0.02 s, a 5 ms frame leaves 0.015 and plays at
      // 75%.
      f.Voice.Configure(device, Settings(f.Gain * f.Left / StopFade));
      return false;
    }
    f.Voice.Release(device);
    return true;
  });
  std::erase_if(_oneShots, [&](OneShot& shot) {
    // A paused shot counts as unfinished and keeps its voice.
    if (shot.Voice.IsPlaying() || shot.Voice.IsPaused()) return false;
    shot.Voice.Release(device);
    return true;
  });
}

void AudioSource::SetHeld(bool held) {
  // Held frames advance by 0 seconds, so a fade would never run out.
  if (held) ReleaseFading();
  _main.SetHeld(Device(), held);
  for (OneShot& shot : _oneShots) shot.Voice.SetHeld(Device(), held);
}

void AudioSource::MoveToDevice() {
  _fading.clear();  // their voices were on the old device
  _main.MoveTo(Device());
  for (OneShot& shot : _oneShots) shot.Voice.MoveTo(Device());
}

void AudioSource::OnEnable() {
  System();
  if (_playOnAwake && _main.Clip()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  // Without a system no voice was made, and Device() would register a source that is being
  // destroyed.
  if (!_system) return;
  _main.Release(Device());
  for (OneShot& shot : _oneShots) shot.Voice.Release(Device());
  _oneShots.clear();
  ReleaseFading();
}

}  // namespace engine
