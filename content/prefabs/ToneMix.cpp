/*
 * Mixes tones into one buffer and wraps that work in clips that render later. Deferred and Loop
 * fix the frame count up front and hand the parts to a closure that calls Render.
 */
#include "content/prefabs/ToneMix.h"

#include <algorithm>

#include "content/sounds/SoundClip.h"

namespace content {

engine::SampleBuffer ToneMix::Render(const std::vector<Part>& parts) {
  engine::SampleBuffer out;
  for (const Part& p : parts) out.Mix(p.Sound.Render(out.SampleRate()), p.At, p.Gain);
  return out;
}

float ToneMix::Length(const std::vector<Part>& parts) {
  float end = 0;
  for (const Part& p : parts) end = std::max(end, p.At + p.Sound.Length());
  return end;
}

engine::AudioClipPtr ToneMix::Deferred(std::string name, std::vector<Part> parts, SoundLevel level) {
  // Measured before the parts are moved into the closure, which leaves the vector empty.
  const int frames = SoundClip::Frames(Length(parts));
  return SoundClip::Make(
      std::move(name), frames, [parts = std::move(parts)] { return Render(parts); }, level);
}

engine::AudioClipPtr ToneMix::Loop(std::string name, std::vector<Part> parts, SoundLevel level, float seconds) {
  return SoundClip::Make(
      std::move(name), SoundClip::Frames(seconds),
      [parts = std::move(parts), seconds] {
        std::vector<Part> strikes, drones;
        for (const Part& p : parts) (p.Sound.Duration >= seconds ? drones : strikes).push_back(p);
        // Drones run two passes and the second is kept: by then they and their filters are steady.
        for (Part& d : drones) {
          d.Sound.Duration = 2 * seconds;
          // Without a release the drone holds its level right to the end of the second pass.
          d.Sound.Amplitude.Release = 0;
        }
        engine::SampleBuffer drone = Render(drones);
        drone.Cut(seconds, seconds);
        engine::SampleBuffer loop = Render(strikes);
        // Tails that ring past the end are added back at the start, so the seam is not heard.
        loop.Fold(seconds);
        loop.Mix(drone, 0);
        loop.Cut(0, seconds);
        return loop;
      },
      level, true);
}

}  // namespace content
