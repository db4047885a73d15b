/*
 * Wraps a render function in a deferred clip that sets loudness, fits the length and fades
 * one-shots, then catalogues it.
 */
#include "content/sounds/SoundClip.h"

#include <algorithm>
#include <cmath>

#include "content/sounds/SoundCatalog.h"

namespace content {

// Rounds to the nearest sample; a negative length counts as zero.
int SoundClip::Frames(float seconds) {
  return static_cast<int>(std::lround(std::max(seconds, 0.0f) * engine::SampleBuffer::DefaultRate));
}

engine::AudioClipPtr SoundClip::Make(std::string name, int frames, std::function<engine::SampleBuffer()> render,
                                     SoundLevel level, bool loop) {
  auto clip = engine::AudioClip::Deferred(
      std::move(name), frames, 1, engine::SampleBuffer::DefaultRate, [render = std::move(render), frames, level, loop] {
        engine::SampleBuffer buffer = render();
        // Loudness is set on the whole render, before the cut, padding or fade can change what is
        // measured.
        buffer.SetLoudness(SoundLevels::Rendered(level));
        std::vector<float> samples = buffer.Samples();
        samples.resize(static_cast<size_t>(frames), 0.0f);
        if (!loop) {
          // Filters ring a little past the last note; this lands the clip on silence.
          const size_t fade = std::min(samples.size(), static_cast<size_t>(Frames(0.005f)));
          // Runs backwards from the end: i = 0 multiplies the last sample by 0, and the factor
          // rises towards 1 further in. Clips shorter than the fade are faded over their full
          // length.
          for (size_t i = 0; i < fade; ++i)
            samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
        }
        return samples;
      });
  if (clip) SoundCatalog::Add({clip, level, loop});
  return clip;
}

}  // namespace content
