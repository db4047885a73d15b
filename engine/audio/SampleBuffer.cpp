/*
 * Builds a mono sound in memory from mixed-in pieces, shapes it and hands it over as a clip. Times
 * in seconds become sample indices at the buffer's fixed rate, and mixing grows the buffer as
 * needed. Nothing limits the sum while mixing, so Normalize, SoftClip or SetLoudness belong after
 * the last Mix.
 */
#include "engine/audio/SampleBuffer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Loudness.h"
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
  // Any gap is silence: 50 samples mixed at index 120 into a buffer of 100 make it 170 long, with
  // 100 to 119 zero.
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
  // Silence has no peak to scale from and would divide by zero.
  if (loudest <= 0) return;
  float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
  for (float& s : _samples) s *= scale;
}

void SampleBuffer::SoftClip() {
  for (float& s : _samples) s = std::tanh(s);
}

void SampleBuffer::SetLoudness(float level, float ceiling) {
  const float top = std::clamp(ceiling, 0.01f, 1.0f), knee = top * 0.75f;
  // Bending the peaks lowers the loudness just set, so the result is measured and scaled again, at
  // most four times. A pass that stays under the knee has hit the level and ends the loop.
  for (int pass = 0; pass < 4; ++pass) {
    const float now = Loudness::Level(_samples, _rate);
    if (now <= Loudness::Silence) return;
    const float scale = std::pow(10.0f, (level - now) / 20);
    bool over = false;
    for (float& s : _samples) {
      s *= scale;
      over = over || std::fabs(s) > knee;
    }
    if (!over) return;
    // Past the knee, a tanh bend that meets the line smoothly and never reaches the ceiling.
    for (float& s : _samples) {
      const float a = std::fabs(s);
      // With a ceiling of 1 the knee is 0.75, and a sample of 1.0 becomes 0.75 + 0.25 · tanh(1),
      // about 0.94.
      if (a > knee) s = std::copysign(knee + (top - knee) * std::tanh((a - knee) / (top - knee)), s);
    }
  }
}

void SampleBuffer::Fold(float seconds) {
  const auto length = static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(_rate)));
  if (length == 0) return _samples.clear();
  std::vector<float> loop(length, 0.0f);
  // What runs past the end wraps onto the start, so a tail sounds on when the loop repeats: at
  // length 4, samples 4 and 5 add to 0 and 1.
  for (size_t i = 0; i < _samples.size(); ++i) loop[i % length] += _samples[i];
  _samples = std::move(loop);
}

void SampleBuffer::Cut(float from, float seconds) {
  const size_t start = SampleAt(from, _rate), count = SampleAt(seconds, _rate);
  std::vector<float> kept(count, 0.0f);
  // The result has the asked length even where the source runs out; the rest stays silent.
  for (size_t i = 0; i < count && start + i < _samples.size(); ++i) kept[i] = _samples[start + i];
  _samples = std::move(kept);
}

AudioClipPtr SampleBuffer::ToClip(std::string name) const {
  return AudioClip::FromFloat(std::move(name), _samples, 1, _rate);
}

}  // namespace engine
