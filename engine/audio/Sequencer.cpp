/*
 * Turns tracks of notes into one mono buffer. Parse and Frequency convert note names and MIDI
 * numbers, while AddTrack stores an instrument with its notes. Render then walks the tracks,
 * retunes a fresh copy of the instrument for each note and mixes the result in at the note's beat,
 * so the stored tracks stay unchanged and can be rendered again.
 */
#include "engine/audio/Sequencer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Sequencer::Sequencer(float tempo) : _tempo(tempo) {
  // Negated so that a NaN tempo is refused as well; BeatSeconds divides by this value.
  if (!(tempo > 0)) {
    Log::Error("Audio", fmt::format("sequencer tempo {} bpm must be above 0; using 120", tempo));
    _tempo = 120;
  }
}

void Sequencer::AddTrack(const Tone& instrument, std::vector<Note> notes, float gain) {
  _tracks.push_back({instrument, std::move(notes), gain});
}

float Sequencer::Frequency(int pitch) { return 440.0f * std::pow(2.0f, static_cast<float>(pitch - 69) / 12.0f); }

std::optional<int> Sequencer::Parse(std::string_view name) {
  static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  auto fail = [&]() -> std::optional<int> {
    Log::Error("Audio", fmt::format("note \"{}\" is not a note name such as C4, F#3 or Bb5", name));
    return std::nullopt;
  };
  if (name.size() < 2) return fail();
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return fail();
  int step = kSteps[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#')
    ++step, ++i;
  else if (name[i] == 'b')
    --step, ++i;
  std::string_view octave = name.substr(i);
  bool negative = !octave.empty() && octave[0] == '-';
  if (negative) octave.remove_prefix(1);
  if (octave.size() != 1 || !std::isdigit(static_cast<unsigned char>(octave[0]))) return fail();
  int number = (octave[0] - '0') * (negative ? -1 : 1);
  // C4 gives (4 + 1) * 12 + 0 = 60 and Bb5 gives 72 + 11 - 1 = 82. An accidental may cross the
  // octave: Cb4 is 59.
  return (number + 1) * 12 + step;
}

SampleBuffer Sequencer::Render(float beats, int sampleRate) const {
  SampleBuffer out(sampleRate);
  out.Extend(beats * BeatSeconds());
  for (const Track& track : _tracks) {
    for (const Note& note : track.Notes) {
      Tone tone = track.Instrument;
      if (note.Pitch >= 0) {
        // Taken before Frequency is overwritten: a 440 to 220 Hz sweep has ratio 0.5, so at pitch
        // 57 it runs from 220 to 110 Hz.
        float ratio = tone.EndFrequency > 0 ? tone.EndFrequency / tone.Frequency : 0;
        tone.Frequency = Frequency(note.Pitch);
        if (ratio > 0) tone.EndFrequency = tone.Frequency * ratio;  // the sweep moves with the note
      }
      tone.Duration = std::max(note.Beats, 0.0f) * BeatSeconds();
      tone.Volume *= std::clamp(note.Velocity, 0.0f, 1.0f);
      // Uses the buffer's rate, not the argument, because the buffer replaces a rate of 0 or less
      // with its default.
      out.Mix(tone.Render(out.SampleRate()), note.Beat * BeatSeconds(), track.Gain);
    }
  }
  return out;
}

}  // namespace engine
