#include "engine/audio/Envelope.h"

#include <algorithm>

namespace engine {

float Envelope::HeldLevel(float t) const {
  if (t < Attack) return t / Attack;
  t -= Attack;
  float sustain = std::clamp(Sustain, 0.0f, 1.0f);
  if (t < Decay) return 1 - (1 - sustain) * (t / Decay);
  return sustain;
}

float Envelope::Level(float seconds, float held) const {
  if (seconds < 0) return 0;
  if (seconds < held) return HeldLevel(seconds);
  float since = seconds - held;
  if (since >= Release) return 0;
  // Released early (mid-attack) fades from where it got to, not from full level.
  return HeldLevel(held) * (1 - since / Release);
}

}  // namespace engine
