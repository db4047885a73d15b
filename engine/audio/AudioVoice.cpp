#include "engine/audio/AudioVoice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
// Sound effects are shorter than this and take well under a millisecond to make.
constexpr float kMadeOnTheSpotSeconds = 2.0f;
}  // namespace

void AudioVoice::Play(AudioDevice& device, AudioClipPtr clip, float offset, bool loop) {
  if (!clip) return;
  _clip = std::move(clip);
  _loop = loop;
  _time = std::clamp(static_cast<double>(offset), 0.0, static_cast<double>(_clip->Length()));
  _playing = true;
  _paused = false;
  StartDevice(device);
}

void AudioVoice::StartDevice(AudioDevice& device) {
  if (_deviceVoice == 0) _deviceVoice = device.CreateVoice();
  if (_deviceVoice == 0) return;  // out of device voices: heard nowhere, timed all the same
  if (device.Audible() && !_clip->Ready()) {
    // A short sound is made on the spot so it is heard from its first sample; a long piece is
    // made on a worker, and the voice keeps time and joins in where its clock stands.
    _awaitingClip = _clip->Length() > kMadeOnTheSpotSeconds;
    if (_awaitingClip) return _clip->Prepare();
  }
  _awaitingClip = false;
  device.Start(_deviceVoice, _clip, static_cast<float>(_time), _loop);
  if (_paused || _held) device.SetPaused(_deviceVoice, true);
}

void AudioVoice::SetClip(AudioDevice& device, AudioClipPtr clip) {
  Stop(device);
  _clip = std::move(clip);
}

void AudioVoice::Stop(AudioDevice& device) {
  if (_playing && _deviceVoice) device.Stop(_deviceVoice);
  _playing = _paused = _awaitingClip = false;
  _time = 0;
}

void AudioVoice::SetPaused(AudioDevice& device, bool paused) {
  if (!_playing || _paused == paused) return;
  _paused = paused;
  if (_deviceVoice) device.SetPaused(_deviceVoice, _paused || _held);
}

void AudioVoice::SetHeld(AudioDevice& device, bool held) {
  _held = held;
  if (_playing && _deviceVoice) device.SetPaused(_deviceVoice, _paused || _held);
}

void AudioVoice::SetLoop(AudioDevice& device, bool loop) {
  if (_loop == loop) return;
  _loop = loop;
  if (_playing) StartDevice(device);  // devices take the loop flag at start
}

void AudioVoice::Advance(AudioDevice& device, float seconds, float pitch) {
  if (_awaitingClip && _playing && _clip->Ready()) StartDevice(device);
  if (!IsPlaying() || _held) return;
  _time += static_cast<double>(seconds) * pitch;
  double length = static_cast<double>(_clip->Frames()) / _clip->Frequency();
  // Within half a sample of the end the last sample has sounded; float frame times would
  // otherwise leave a clip "playing" for one more frame now and then.
  if (_time < length - 0.5 / _clip->Frequency()) return;
  if (_loop && length > 0) {
    _time = std::fmod(_time, length);
    return;
  }
  Stop(device);
}

void AudioVoice::Configure(AudioDevice& device, const VoiceSettings& settings) {
  if (_deviceVoice) device.Configure(_deviceVoice, settings);
}

void AudioVoice::Detach() {
  _deviceVoice = 0;
  _playing = _paused = _awaitingClip = false;
  _time = 0;
}

void AudioVoice::Release(AudioDevice& device) {
  Stop(device);
  if (_deviceVoice) device.DestroyVoice(_deviceVoice);
  _deviceVoice = 0;
}

void AudioVoice::MoveTo(AudioDevice& device) {
  _deviceVoice = 0;
  if (_playing) StartDevice(device);
}

}  // namespace engine
