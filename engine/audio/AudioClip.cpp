/*
 * Builds clips through factories that check the format and return null on bad input, so a clip
 * that exists has one or two channels and a positive rate. Float and 16-bit input is converted at
 * once, while a deferred clip keeps a render function and has no samples until Render runs it.
 * Samples does so on the calling thread, Prepare on a worker; both meet at _renderLock, and _ready
 * tells readers when the samples can be read without it.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> nextClipId{1};

// NaN would poison every mix it reaches; it becomes silence.
float Clean(float s) { return s == s ? std::clamp(s, -1.0f, 1.0f) : 0.0f; }
}  // namespace

// The frame count is taken before samples is moved from, which holds because _frames is declared
// ahead of _samples; 6 samples in stereo give 3 frames. Valid has already ruled out zero channels.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)),
      _frames(static_cast<int>(samples.size()) / channels),
      _channels(channels),
      _frequency(frequency),
      _id(nextClipId++),
      _samples(std::move(samples)) {}

AudioClip::AudioClip(std::string name, int frames, int channels, int frequency,
                     std::function<std::vector<float>()> render)
    : _name(std::move(name)),
      _frames(frames),
      _channels(channels),
      _frequency(frequency),
      _id(nextClipId++),
      _render(std::move(render)),
      _ready(false) {}

// The worker's task holds a bare this, so the members must outlive it.
AudioClip::~AudioClip() {
  if (_worker.valid()) _worker.wait();
}

bool AudioClip::Valid(const std::string& name, size_t sampleCount, int channels, int frequency) {
  if (channels != 1 && channels != 2) {
    Log::Error("Audio", fmt::format("clip \"{}\": {} channels, expected 1 or 2", name, channels));
    return false;
  }
  if (frequency <= 0) {
    Log::Error("Audio", fmt::format("clip \"{}\": sample rate {} Hz, expected more than 0", name, frequency));
    return false;
  }
  if (sampleCount % static_cast<size_t>(channels) != 0) {
    Log::Error("Audio",
               fmt::format("clip \"{}\": {} samples do not split into {} channels", name, sampleCount, channels));
    return false;
  }
  return true;
}

AudioClipPtr AudioClip::FromFloat(std::string name, std::span<const float> samples, int channels, int frequency) {
  if (!Valid(name, samples.size(), channels, frequency)) return nullptr;
  std::vector<float> data(samples.size());
  std::transform(samples.begin(), samples.end(), data.begin(), Clean);
  return AudioClipPtr(new AudioClip(std::move(name), std::move(data), channels, frequency));
}

AudioClipPtr AudioClip::FromPcm16(std::string name, std::span<const std::int16_t> samples, int channels,
                                  int frequency) {
  if (!Valid(name, samples.size(), channels, frequency)) return nullptr;
  std::vector<float> data(samples.size());
  // -32768 / 32767 falls just below -1, so the lower end is clamped; 32767 gives exactly 1.
  std::transform(samples.begin(), samples.end(), data.begin(),
                 [](std::int16_t s) { return std::max(-1.0f, s / 32767.0f); });
  return AudioClipPtr(new AudioClip(std::move(name), std::move(data), channels, frequency));
}

AudioClipPtr AudioClip::Deferred(std::string name, int frames, int channels, int frequency,
                               std::function<std::vector<float>()> render) {
  // No samples exist yet, so a count of 0 passes the split test and only channels and rate are
  // checked.
  if (!Valid(name, 0, channels, frequency)) return nullptr;
  if (frames < 0 || !render) {
    Log::Error("Audio", fmt::format("clip \"{}\": {} frames and {} render, expected a length and a render", name,
                                    frames, render ? "a" : "no"));
    return nullptr;
  }
  return AudioClipPtr(new AudioClip(std::move(name), frames, channels, frequency, std::move(render)));
}

const std::vector<float>& AudioClip::Samples() const {
  if (!Ready()) Render();
  return _samples;
}

void AudioClip::Prepare() const {
  {
    // Held across the test and the assignment, so two callers cannot both start a worker; the new
    // worker waits in Render until this lock is released.
    std::lock_guard lock(_renderLock);
    if (Ready() || _worker.valid()) return;
    try {
      _worker = std::async(std::launch::async, [this] { Render(); });
      return;
    } catch (const std::system_error&) {
      // No thread to be had: made here instead, late rather than never.
    }
  }
  // Called outside the block above because Render takes the same lock, which is not recursive.
  Render();
}

void AudioClip::Render() const {
  std::lock_guard lock(_renderLock);
  if (Ready()) return;
  std::vector<float> samples = _render();
  const size_t expected = static_cast<size_t>(_frames) * static_cast<size_t>(_channels);
  if (samples.size() != expected)
    Log::Error("Audio", fmt::format("clip \"{}\": rendered {} samples, expected {}", _name, samples.size(), expected));
  samples.resize(expected, 0.0f);
  std::transform(samples.begin(), samples.end(), samples.begin(), Clean);
  _samples = std::move(samples);
  _render = nullptr;
  // Stored last with release order: a thread that sees true through Ready also sees the finished
  // _samples.
  _ready.store(true, std::memory_order_release);
}

}  // namespace engine
