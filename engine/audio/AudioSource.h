#pragma once
// A component that plays clips: one main clip (play, pause, stop, loop, seek) and any number of
// overlapping one-shots, heard flat (2D) or from its object's position (3D).
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSystem;

class AudioSource : public Behaviour {
 public:
  /// Seconds over which a stopped sound fades out.
  static constexpr float StopFade = 0.02f;

  const AudioClipPtr& Clip() const { return _main.Clip(); }
  /// A new clip stops what the main voice was playing.
  void SetClip(AudioClipPtr clip);
  /// 0..1 (clamped).
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  /// Playback rate 0..3 (clamped); 2 plays an octave up in half the time.
  float Pitch() const { return _pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop);
  /// Silences without stopping; play time goes on.
  bool Mute() const { return _mute; }
  void SetMute(bool mute) { _mute = mute; }
  /// 0 flat (2D) .. 1 from the object's position (3D), clamped.
  float SpatialBlend() const { return _spatialBlend; }
  void SetSpatialBlend(float blend);
  /// Metres under which a 3D sound is at full volume (> 0).
  float MinDistance() const { return _minDistance; }
  void SetMinDistance(float metres);
  /// Metres past which a 3D sound gets no quieter (≥ MinDistance).
  float MaxDistance() const { return _maxDistance; }
  void SetMaxDistance(float metres);
  /// Clips Play picks one of at random each time in place of the clip (empty: the clip alone), so
  /// a sound made again and again, such as automatic fire, never repeats one recording exactly.
  const std::vector<AudioClipPtr>& Variants() const { return _variants; }
  void SetVariants(std::vector<AudioClipPtr> variants) { _variants = std::move(variants); }
  /// Each Play scales the pitch by a uniform random factor in [1 − j, 1 + j] (j clamped to 0..0.5).
  float PitchJitter() const { return _pitchJitter; }
  void SetPitchJitter(float jitter);
  /// How much a 3D sound's highs fade with distance, so far sounds turn dull: 0 none, 1 the air's
  /// own (about 0.05 dB a metre above 5 kHz), up to 10 (clamped).
  float AirAbsorption() const { return _airAbsorption; }
  void SetAirAbsorption(float factor);
  /// Plays the clip whenever the source becomes enabled and active.
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool on) { _playOnAwake = on; }

  /// Plays the clip (or a variant) from the start, restarting it if it plays; one-shots go on.
  void Play();
  /// Stops the clip and every one-shot; the time goes back to 0. Where sound comes out, what was
  /// sounding fades over StopFade seconds instead of being cut, which would click.
  void Stop();
  /// Holds the clip and the one-shots where they are.
  void Pause();
  void UnPause();
  /// Plays `clip` once at Volume × `volumeScale`, over whatever this source already plays.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);
  /// The clip or a one-shot is playing (not paused).
  bool IsPlaying() const;
  /// Seconds into the main clip.
  float Time() const { return _main.Time(); }
  /// Seeks the main clip while it plays or is paused (clamped to its length); else ignored.
  void SetTime(float seconds);

  /// Audio system use: advances `seconds` of real time and updates the device voices.
  void Advance(float seconds);
  /// Audio system use: holds or releases every voice (global pause).
  void SetHeld(bool held);
  /// Audio system use: the device changed; voices carry on there.
  void MoveToDevice();

  /// Joins the audio system; plays the clip when PlayOnAwake is set.
  void OnEnable() override;
  /// Stops the clip and the one-shots.
  void OnDisable() override;
  /// Gives the device voices back.
  void OnDestroy() override;

 private:
  struct OneShot {
    AudioVoice Voice;
    float VolumeScale;
  };
  /// A stopped voice on its way out.
  struct Fading {
    AudioVoice Voice;
    float Gain;
    float Left;
  };
  /// Stops `voice`, letting what it sounds at `gain` fade out where sound comes out.
  void FadeOut(AudioVoice& voice, float gain);
  void ReleaseFading();
  AudioSystem& System();
  AudioDevice& Device();
  bool CanPlay(const char* operation) const;
  VoiceSettings Settings(float gain) const;
  float PlayingPitch() const { return _pitch * _jitter; }

  AudioSystem* _system = nullptr;
  AudioVoice _main;
  std::vector<OneShot> _oneShots;
  std::vector<Fading> _fading;
  std::vector<AudioClipPtr> _variants;
  float _volume = 1, _pitch = 1, _spatialBlend = 0, _minDistance = 1, _maxDistance = 500;
  float _pitchJitter = 0, _jitter = 1, _airAbsorption = 0;
  bool _loop = false, _mute = false, _playOnAwake = true, _paused = false;
};

}  // namespace engine
