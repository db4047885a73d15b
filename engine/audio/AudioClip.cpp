#include "engine/audio/AudioClip.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::atomic<std::uint64_t> nextClipId{1};
}

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _channels(channels),
      _frequency(frequency),
      _id(nextClipId++) {}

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
  // NaN would poison every mix it reaches; it becomes silence.
  std::transform(samples.begin(), samples.end(), data.begin(),
                 [](float s) { return s == s ? std::clamp(s, -1.0f, 1.0f) : 0.0f; });
  return AudioClipPtr(new AudioClip(std::move(name), std::move(data), channels, frequency));
}

AudioClipPtr AudioClip::FromPcm16(std::string name, std::span<const std::int16_t> samples, int channels,
                                  int frequency) {
  if (!Valid(name, samples.size(), channels, frequency)) return nullptr;
  std::vector<float> data(samples.size());
  std::transform(samples.begin(), samples.end(), data.begin(),
                 [](std::int16_t s) { return std::max(-1.0f, s / 32767.0f); });
  return AudioClipPtr(new AudioClip(std::move(name), std::move(data), channels, frequency));
}

}  // namespace engine
