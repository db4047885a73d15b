// links: engine_audio engine_core
// Synthesis speed of a music piece (reported as seconds of sound made per second of CPU, which
// bounds how long building every sound at start-up takes) and one frame of the audio system with
// 200 playing sources on the silent device.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Sequencer.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

// 16 bars at 120 bpm (32 s): a bass line, a square lead and a noise hat on every half beat.
Sequencer Piece() {
  Sequencer seq(120);
  Tone bass{.Shape = Waveform::Saw, .Filter = FilterType::LowPass, .Cutoff = 600};
  Tone lead{.Shape = Waveform::Square, .Volume = 0.5f, .Duty = 0.25f};
  Tone hat{
      .Shape = Waveform::Noise, .Frequency = 22050, .Volume = 0.3f, .Filter = FilterType::HighPass, .Cutoff = 6000};
  std::vector<Note> bassNotes, leadNotes, hatNotes;
  for (int beat = 0; beat < 64; ++beat) {
    bassNotes.push_back({.Beat = float(beat), .Beats = 0.9f, .Pitch = 36 + (beat / 4 % 4) * 2});
    leadNotes.push_back({.Beat = float(beat), .Beats = 0.5f, .Pitch = 60 + (beat * 7 % 12)});
    hatNotes.push_back({.Beat = beat + 0.5f, .Beats = 0.05f, .Pitch = -1});
  }
  seq.AddTrack(bass, bassNotes);
  seq.AddTrack(lead, leadNotes, 0.6f);
  seq.AddTrack(hat, hatNotes);
  return seq;
}

void BM_SynthesizeMusic(benchmark::State& state) {
  Sequencer seq = Piece();
  float seconds = 0;
  for (auto _ : state) {
    SampleBuffer out = seq.Render(64);
    seconds += out.Length();
    benchmark::DoNotOptimize(out.Samples().data());
  }
  state.counters["sound_s_per_cpu_s"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SynthesizeMusic)->Unit(benchmark::kMillisecond);

void BM_AudioFrame200Sources(benchmark::State& state) {
  Engine engine;
  std::vector<float> silence(22050, 0.0f);
  AudioClipPtr clip = AudioClip::FromFloat("loop", silence, 1, 22050);
  for (int i = 0; i < 200; ++i) {
    auto* source = engine.CreateGameObject("s")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetSpatialBlend(1);
    source->Play();
  }
  AudioSystem& audio = engine.GetService<AudioSystem>();
  for (auto _ : state) audio.OnPhase(FramePhase::BeginFrame);
}
BENCHMARK(BM_AudioFrame200Sources)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
