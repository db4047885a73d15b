/*
 * Holds the loudness each sound category is heard at and works out how loud a clip must be
 * rendered to arrive there after its play volume is applied.
 */
#include "content/sounds/SoundLevels.h"

#include <algorithm>
#include <cmath>

namespace content {

float SoundLevels::Heard(SoundCategory category) {
  switch (category) {
    case SoundCategory::Weapons:
      return -10;
    case SoundCategory::Impacts:
      return -11;
    case SoundCategory::Voice:
      return -15;
    case SoundCategory::Vehicles:
      return -17;
    case SoundCategory::Interface:
      return -18;
    case SoundCategory::Foley:
      return -20;
    case SoundCategory::Music:
      return -21;
    // Coin counts and typing come many times a second: felt more than heard.
    case SoundCategory::Ticks:
      return -25;
  }
  // Reached only by a value outside the enum, which is treated like Interface.
  return -18;
}

// Adds back what the play volume takes away: Weapons at volume 0.5 render at -10 + 6 = about -4
// dB. The clamp keeps zero out of the logarithm and limits the boost to about 26 dB.
float SoundLevels::Rendered(SoundLevel level) {
  return Heard(level.category) - 20 * std::log10(std::clamp(level.playVolume, 0.05f, 1.0f));
}

const char* SoundLevels::Name(SoundCategory category) {
  switch (category) {
    case SoundCategory::Weapons:
      return "weapons";
    case SoundCategory::Impacts:
      return "impacts";
    case SoundCategory::Voice:
      return "voice";
    case SoundCategory::Vehicles:
      return "vehicles";
    case SoundCategory::Interface:
      return "interface";
    case SoundCategory::Foley:
      return "foley";
    case SoundCategory::Ticks:
      return "ticks";
    case SoundCategory::Music:
      return "music";
  }
  return "?";
}

}  // namespace content
