#pragma once
// Figures that tell how a synthesized sound will be heard: where its power lies, how cleanly a
// loop wraps, how much of a tone folded back. Tests and the listening tool read sounds with them.
#include <array>
#include <span>

namespace engine {

class SoundFigures {
 public:
  /// Octave bands centred on 63, 125, 250, 500 Hz and 1, 2, 4, 8 kHz.
  static constexpr int ProfileBands = 8;
  /// Each band's power in dB of the whole sound's (floored at −40, so an empty band does not
  /// outweigh the rest).
  using Profile = std::array<float, ProfileBands>;

  static Profile BandProfile(std::span<const float> samples, int sampleRate);
  /// Root-mean-square difference of two profiles in dB: 0 for the same colour of sound.
  static float ProfileDistance(const Profile& a, const Profile& b);
  /// dB of the sound's power that lies in [lowHz, highHz) (0 = all of it).
  static float BandShare(std::span<const float> samples, int sampleRate, float lowHz, float highHz);
  /// The step from a loop's last sample back to its first over the loop's own steps around the
  /// join (the largest within 5 ms either side): 1 or less wraps unheard, a click reads far above.
  static float JoinJump(std::span<const float> loop, int sampleRate);
  /// dB of the power of `tone`, a cut from a steady tone of `frequency` Hz, that lies off that
  /// tone's harmonics: what folded back past half the sample rate, plus noise.
  static float Aliasing(std::span<const float> tone, int sampleRate, float frequency);
};

}  // namespace engine
