#include "content/prefabs/ToneMix.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SampleBuffer.h"

namespace content {

engine::AudioClipPtr ToneMix::Deferred(std::string name, std::vector<Part> parts, float peak, float minSeconds) {
  const int rate = engine::SampleBuffer::DefaultRate;
  // The length the render will have, worked out the way SampleBuffer lays the parts.
  auto frames = static_cast<size_t>(std::max(0.0f, std::ceil(minSeconds * static_cast<float>(rate))));
  for (const Part& p : parts)
    frames = std::max(frames, engine::SampleBuffer::SampleAt(p.At, rate) + p.Sound.SampleCount(rate));
  return engine::AudioClip::Deferred(std::move(name), static_cast<int>(frames), 1, rate,
                                     [parts = std::move(parts), peak, minSeconds] {
                                       engine::SampleBuffer out;
                                       out.Extend(minSeconds);
                                       for (const Part& p : parts)
                                         out.Mix(p.Sound.Render(out.SampleRate()), p.At, p.Gain);
                                       out.Normalize(peak);
                                       return out.Samples();
                                     });
}

}  // namespace content
