// links: warden_content warden_game engine_platform
// Synthesis of every sound of the game: the time to make each clip (one-shots are made on the
// main thread the first time they play, music on a worker), with the figures the sound test
// checks printed per clip, and the cost of setting every clip up unrendered (what scene starts
// pay). With SOUND_FILES=DIR every clip is also written there as a WAV file, to listen to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/sounds/SoundCatalog.h"
#include "engine/audio/Loudness.h"
#include "engine/audio/SoundFigures.h"
#include "engine/audio/WavFile.h"

namespace {

using content::SoundCatalog;

void BM_MakeEverySound(benchmark::State& state) {
  const char* dir = std::getenv("SOUND_FILES");
  if (dir) std::filesystem::create_directories(dir);
  double soundSeconds = 0, makeSeconds = 0, slowestEffectMs = 0, slowestMusicMs = 0;
  for (auto _ : state) {  // once: the catalogue's clips are made once per process
    std::printf("%-24s %-9s %7s %8s %8s %7s %6s\n", "clip", "category", "seconds", "make ms", "heard dB", "300-5k",
                "wrap");
    // What the start path pays: every clip set up (none rendered), as scenes and prefabs do.
    const auto made = std::chrono::steady_clock::now();
    const auto entries = SoundCatalog::All();
    state.counters["set_up_every_clip_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - made).count();
    for (const auto& e : entries) {
      const auto start = std::chrono::steady_clock::now();
      const auto& samples = e.clip->Samples();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      makeSeconds += ms / 1000;
      soundSeconds += e.clip->Length();
      double& slowest = e.level.category == content::SoundCategory::Music ? slowestMusicMs : slowestEffectMs;
      slowest = std::max(slowest, ms);
      const int rate = e.clip->Frequency();
      const float heard = engine::Loudness::Level(samples, rate) + 20 * std::log10(e.level.playVolume);
      const float band = engine::SoundFigures::BandShare(samples, rate, 300, 5000);
      const float wrap = e.loop ? engine::SoundFigures::JoinJump(samples, rate) : 0;
      std::printf("%-24s %-9s %7.2f %8.2f %8.1f %7.1f %6.2f\n", e.clip->Name().c_str(),
                  content::SoundLevels::Name(e.level.category), e.clip->Length(), ms, heard, band, wrap);
      if (dir) engine::WavFile::Write((std::filesystem::path(dir) / (e.clip->Name() + ".wav")).string(), *e.clip);
    }
  }
  state.counters["sound_s_per_s"] = soundSeconds / std::max(makeSeconds, 1e-9);
  state.counters["slowest_effect_ms"] = slowestEffectMs;
  state.counters["slowest_music_ms"] = slowestMusicMs;
}
BENCHMARK(BM_MakeEverySound)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
