#include "engine/audio/SampleBuffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

SampleBuffer::SampleBuffer(int sampleRate) : _rate(sampleRate > 0 ? sampleRate : DefaultRate) {}

void SampleBuffer::Extend(float seconds) {
  if (!(seconds > 0)) return;
  auto count = static_cast<size_t>(std::ceil(seconds * static_cast<float>(_rate)));
  if (count > _samples.size()) _samples.resize(count, 0.0f);
}

size_t SampleBuffer::SampleAt(float atSeconds, int sampleRate) {
  // Rounded to a whole sample so the same score always lands on the same samples.
  return static_cast<size_t>(std::lround(std::max(atSeconds, 0.0f) * static_cast<float>(sampleRate)));
}

void SampleBuffer::Mix(std::span<const float> samples, float atSeconds, float gain) {
  const size_t start = SampleAt(atSeconds, _rate);
  if (_samples.size() < start + samples.size()) _samples.resize(start + samples.size(), 0.0f);
  for (size_t i = 0; i < samples.size(); ++i) _samples[start + i] += samples[i] * gain;
}

void SampleBuffer::Mix(const SampleBuffer& other, float atSeconds, float gain) {
  if (other._rate != _rate) {
    Log::Error("Audio", fmt::format("cannot mix a {} Hz buffer into a {} Hz one", other._rate, _rate));
    return;
  }
  Mix(other._samples, atSeconds, gain);
}

void SampleBuffer::Normalize(float peak) {
  float loudest = 0;
  for (float s : _samples) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0) return;
  float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
  for (float& s : _samples) s *= scale;
}

void SampleBuffer::SoftClip() {
  for (float& s : _samples) s = std::tanh(s);
}

AudioClipPtr SampleBuffer::ToClip(std::string name) const {
  return AudioClip::FromFloat(std::move(name), _samples, 1, _rate);
}

}  // namespace engine
