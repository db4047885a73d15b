#pragma once
// A sound held in memory: PCM samples, mono or stereo, at one sample rate.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
/// Clips are shared by every source that plays them.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
 public:
  /// A clip of interleaved float samples in −1..1 (values outside are clamped).
  /// `channels` is 1 or 2, `frequency` in Hz (> 0); bad values log an error and give null.
  static AudioClipPtr FromFloat(std::string name, std::span<const float> samples, int channels, int frequency);
  /// The same from interleaved signed 16-bit samples.
  static AudioClipPtr FromPcm16(std::string name, std::span<const std::int16_t> samples, int channels, int frequency);

  const std::string& Name() const { return _name; }
  /// 1 (mono) or 2 (stereo).
  int Channels() const { return _channels; }
  /// Sample rate in Hz.
  int Frequency() const { return _frequency; }
  /// Sample frames (one sample per channel each).
  int Frames() const { return static_cast<int>(_samples.size()) / _channels; }
  /// Length in seconds at pitch 1.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_frequency); }
  /// Interleaved samples in −1..1.
  const std::vector<float>& Samples() const { return _samples; }
  /// Unique per process, never reused; audio devices key their buffers by it.
  std::uint64_t Id() const { return _id; }

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
  static bool Valid(const std::string& name, size_t sampleCount, int channels, int frequency);

  std::string _name;
  std::vector<float> _samples;
  int _channels;
  int _frequency;
  std::uint64_t _id;
};

}  // namespace engine
