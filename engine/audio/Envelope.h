#pragma once
// Attack, decay, sustain, release: how loud a note is over its life, 0..1.

namespace engine {

class Envelope {
 public:
  /// Seconds from silence to full level.
  float Attack = 0.01f;
  /// Seconds from full level down to Sustain.
  float Decay = 0.1f;
  /// Level held while the note is held, 0..1.
  float Sustain = 0.7f;
  /// Seconds from the level at release down to silence.
  float Release = 0.1f;

  /// Level at `seconds` into a note held for `held` seconds (0 before and after).
  float Level(float seconds, float held) const;

 private:
  float HeldLevel(float seconds) const;
};

}  // namespace engine
