#pragma once
// Where voices become sound. Play time is tracked by the sources themselves, so a device only
// mirrors what they do; the silent device mirrors nothing.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {

/// How one voice sounds right now.
struct VoiceSettings {
  /// Linear gain, 0..1 (source volume × one-shot scale, 0 when muted); the listener adds the master volume.
  float Gain = 1;
  /// Playback rate, 1 = as recorded.
  float Pitch = 1;
  /// 0 plays flat (2D), 1 from `Position` in the world (3D).
  float SpatialBlend = 0;
  /// World position (3D voices).
  Vector3 Position{0};
  /// Distance in metres under which a 3D voice is at full gain.
  float MinDistance = 1;
  /// Distance in metres past which a 3D voice gets no quieter.
  float MaxDistance = 500;
  /// High-frequency damping with distance for 3D voices: 0 none, 1 the air's own, up to 10.
  float AirAbsorption = 0;
};

/// Where and how the listener hears.
struct ListenerSettings {
  Vector3 Position{0};
  Vector3 Forward{0, 0, 1};
  Vector3 Up{0, 1, 0};
  /// Master gain 0..1.
  float Gain = 1;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  /// Whether sound really comes out.
  virtual bool Audible() const = 0;
  /// A new voice id (> 0), or 0 when the device has no voice left.
  virtual int CreateVoice() = 0;
  virtual void DestroyVoice(int voice) = 0;
  /// Starts `clip` on `voice` from `offset` seconds, looping or not.
  virtual void Start(int voice, const AudioClipPtr& clip, float offset, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void Configure(int voice, const VoiceSettings& settings) = 0;
  virtual void SetListener(const ListenerSettings& settings) = 0;
};

}  // namespace engine
