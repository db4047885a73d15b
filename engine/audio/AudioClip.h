#pragma once
// A sound held in memory: PCM samples, mono or stereo, at one sample rate. A deferred clip
// knows its length at once and makes its samples only when something first needs them.
#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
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
  /// A clip of `frames` sample frames whose samples `render` makes (interleaved, in −1..1) the
  /// first time they are needed; a render of the wrong size logs an error and is cut or padded
  /// with silence. Bad channels, rate or a negative length log an error and give null.
  static AudioClipPtr Deferred(std::string name, int frames, int channels, int frequency,
                               std::function<std::vector<float>()> render);
  /// Waits for a render started by Prepare.
  ~AudioClip();

  const std::string& Name() const { return _name; }
  /// 1 (mono) or 2 (stereo).
  int Channels() const { return _channels; }
  /// Sample rate in Hz.
  int Frequency() const { return _frequency; }
  /// Sample frames (one sample per channel each).
  int Frames() const { return _frames; }
  /// Length in seconds at pitch 1.
  float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_frequency); }
  /// Interleaved samples in −1..1; a deferred clip renders them here (or waits for Prepare's).
  const std::vector<float>& Samples() const;
  /// Whether the samples exist, so Samples returns at once.
  bool Ready() const { return _ready.load(std::memory_order_acquire); }
  /// Starts a deferred clip's render on a worker thread, unless done or under way.
  void Prepare() const;
  /// Unique per process, never reused; audio devices key their buffers by it.
  std::uint64_t Id() const { return _id; }

 private:
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);
  AudioClip(std::string name, int frames, int channels, int frequency, std::function<std::vector<float>()> render);
  static bool Valid(const std::string& name, size_t sampleCount, int channels, int frequency);
  /// Runs the deferred render once, whichever thread gets here first.
  void Render() const;

  std::string _name;
  int _frames;
  int _channels;
  int _frequency;
  std::uint64_t _id;
  // A deferred clip fills these once; the lock orders the main thread after a worker's render.
  mutable std::vector<float> _samples;
  mutable std::function<std::vector<float>()> _render;
  mutable std::mutex _renderLock;
  mutable std::future<void> _worker;
  mutable std::atomic<bool> _ready{true};
};

}  // namespace engine
