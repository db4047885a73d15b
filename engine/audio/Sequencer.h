#pragma once
// Music from notes: tracks of notes on a beat grid, each played by an instrument tone.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/SampleBuffer.h"
#include "engine/audio/Tone.h"

namespace engine {

/// One note of a track, placed in beats.
struct Note {
  /// Beat the note starts on (0 = the first beat).
  float Beat = 0;
  /// Beats the note is held.
  float Beats = 1;
  /// MIDI note number: 60 is middle C, 69 is A 440 Hz; −1 keeps the instrument's own
  /// Frequency (drums and other unpitched hits).
  int Pitch = 60;
  /// Loudness 0..1.
  float Velocity = 1;
};

class Sequencer {
 public:
  /// `tempo` in beats per minute (values ≤ 0 log an error and become 120).
  explicit Sequencer(float tempo = 120);

  /// Adds a track: every note is `instrument` at the note's pitch, length and velocity, × `gain`.
  void AddTrack(const Tone& instrument, std::vector<Note> notes, float gain = 1);
  /// Seconds per beat.
  float BeatSeconds() const { return 60.0f / _tempo; }
  /// The whole piece, `beats` long (at least), at `sampleRate` Hz.
  SampleBuffer Render(float beats, int sampleRate = SampleBuffer::DefaultRate) const;

  /// Hz of MIDI note `pitch`.
  static float Frequency(int pitch);
  /// MIDI number of a name such as "C4", "F#3", "Bb5" (C4 = 60); bad names log an error.
  static std::optional<int> Parse(std::string_view name);

 private:
  struct Track {
    Tone Instrument;
    std::vector<Note> Notes;
    float Gain;
  };
  float _tempo;
  std::vector<Track> _tracks;
};

}  // namespace engine
