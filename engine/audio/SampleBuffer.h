#pragma once
// A mono mixing desk: sounds are laid into it at a time and a gain, then it becomes a clip.
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class SampleBuffer {
 public:
  /// The rate synthesized content uses unless it asks for another (Hz).
  static constexpr int DefaultRate = 22050;

  /// An empty buffer at `sampleRate` Hz (values ≤ 0 fall back to DefaultRate).
  explicit SampleBuffer(int sampleRate = DefaultRate);

  int SampleRate() const { return _rate; }
  /// Seconds of sound so far.
  float Length() const { return static_cast<float>(_samples.size()) / static_cast<float>(_rate); }
  const std::vector<float>& Samples() const { return _samples; }

  /// The sample that `atSeconds` falls on at `sampleRate` Hz, where Mix lays a sound placed there.
  static size_t SampleAt(float atSeconds, int sampleRate);
  /// Adds `samples` (at this buffer's rate) starting `atSeconds` in, scaled by `gain`;
  /// the buffer grows to fit.
  void Mix(std::span<const float> samples, float atSeconds, float gain = 1);
  /// Adds another buffer of the same rate the same way (a different rate logs an error).
  void Mix(const SampleBuffer& other, float atSeconds, float gain = 1);
  /// Makes room for at least `seconds` of sound (silence).
  void Extend(float seconds);
  /// Scales so the loudest sample reaches `peak` (0..1); silence stays silent.
  void Normalize(float peak = 0.9f);
  /// Soft-limits every sample into −1..1 (tanh), for mixes that may overshoot.
  void SoftClip();
  /// Scales to the Loudness level `level` dB. Peaks that would pass `ceiling` are rounded off
  /// smoothly above three quarters of it (a transient keeps its bite without clipping), and the
  /// level is set again after; silence stays silent.
  void SetLoudness(float level, float ceiling = 0.98f);
  /// Makes the buffer a loop of `seconds`: whatever sounds past its end is laid over its start,
  /// the way it rings on when the loop comes round, so the wrap joins seamlessly.
  void Fold(float seconds);
  /// Keeps [from, from + seconds) only (what lies outside the buffer is silence).
  void Cut(float from, float seconds);
  /// The buffer as a mono clip.
  AudioClipPtr ToClip(std::string name) const;

 private:
  int _rate;
  std::vector<float> _samples;
};

}  // namespace engine
