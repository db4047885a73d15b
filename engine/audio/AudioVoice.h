#pragma once
// One clip being played: its own clock (so every device answers "still playing?" the same)
// and the device voice that makes it heard.
#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioVoice {
 public:
  /// Starts `clip` from `offset` seconds; a null clip does nothing. A clip whose samples are not
  /// made yet is made now if short, else on a worker and heard from where the clock stands once
  /// it is.
  void Play(AudioDevice& device, AudioClipPtr clip, float offset, bool loop);
  /// Stops and takes `clip` for the next Play.
  void SetClip(AudioDevice& device, AudioClipPtr clip);
  /// Ends playback and rewinds to 0.
  void Stop(AudioDevice& device);
  /// Pauses or resumes at the current time (the caller's pause).
  void SetPaused(AudioDevice& device, bool paused);
  /// Holds or releases the device voice for the whole system (background, global pause);
  /// the clock is held by the caller not advancing it.
  void SetHeld(AudioDevice& device, bool held);
  /// Moves the clock on by `seconds` of real time at `pitch`; a voice that is not looping
  /// ends once it passes the clip's end. A voice waiting for its clip's samples starts sounding
  /// here once they are made.
  void Advance(AudioDevice& device, float seconds, float pitch);
  void Configure(AudioDevice& device, const VoiceSettings& settings);
  /// Lets go of the device voice without stopping it (a copy of this voice now owns it) and
  /// stops this one's clock; the clip stays for the next Play.
  void Detach();
  /// Gives the device voice back (the voice is stopped).
  void Release(AudioDevice& device);
  /// Forgets the device voice and starts over on `device` where the clock stands.
  void MoveTo(AudioDevice& device);

  /// Started and neither ended, stopped nor paused.
  bool IsPlaying() const { return _playing && !_paused; }
  bool IsPaused() const { return _playing && _paused; }
  /// Seconds into the clip.
  float Time() const { return static_cast<float>(_time); }
  bool Loop() const { return _loop; }
  void SetLoop(AudioDevice& device, bool loop);
  const AudioClipPtr& Clip() const { return _clip; }

 private:
  void StartDevice(AudioDevice& device);

  AudioClipPtr _clip;
  double _time = 0;  // double: many short frames must add up to the clip's end exactly
  int _deviceVoice = 0;
  bool _playing = false;
  bool _paused = false;
  bool _held = false;
  bool _loop = false;
  bool _awaitingClip = false;  // started while its clip was still being made
};

}  // namespace engine
