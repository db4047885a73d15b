// links: warden_game engine_ads stb PkgConfig::CPP_HTTPLIB OpenSSL::SSL OpenSSL::Crypto
// Frame times while the cross-promotion feed loads from a slow server: a loopback server that
// answers the list after 3 s and serves banner-sized pictures, frames paced at 60 Hz. The longest
// frame is the figure to watch (the list request once blocked a frame for up to 5 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/SelfAds.h"
#include "game/ads/SelfAdsLoader.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestPictures.h"

namespace {

using Clock = std::chrono::steady_clock;

engine::GameObject* Slot(engine::Engine& e, const char* name) {
  engine::GameObject* slot = e.CreateGameObject(name, true);
  slot->AddComponent<engine::Image>();
  slot->AddComponent<engine::Button>();
  return slot;
}

// Runs real frames against the loopback server until the feed reports its interstitial loaded,
// timing each frame separately from the total wait.
void BM_FramesWhileTheFeedLoadsFromASlowServer(benchmark::State& state) {
  nettest::OnlineScope online;
  nettest::LoopbackServer server;
  const std::string banner = nettest::SolidPng(1024, 512, 0x336699ffu);
  const std::string feature = nettest::SolidPng(2048, 1024, 0x996633ffu);
  server.Routes().Get("/banner.png",
                      [&](const httplib::Request&, httplib::Response& r) { r.set_content(banner, "image/png"); });
  server.Routes().Get("/feature.png",
                      [&](const httplib::Request&, httplib::Response& r) { r.set_content(feature, "image/png"); });
  // A list of one game whose two pictures point back at this server, so the downloads stay on the
  // loopback interface.
  const std::string list = R"({"response":"ok","games":[{"google_link":"https://example.test/g","logo_landscape":")" +
                           server.Url("/banner.png") + R"(","feature_landscape":")" + server.Url("/feature.png") +
                           R"("}]})";
  // The routes are all in place before Start, so the first request already finds them.
  server.AddSlowRoute("/api/warden/play-store", std::chrono::seconds(3), list);
  server.Start();

  std::vector<double> frames;
  double loadedAfter = 0;
  for (auto _ : state) {
    engine::Engine engine;
    auto* feed = engine.CreateGameObject("SelfAds")->AddComponent<Warden::SelfAds>();
    feed->Settings.url = server.Url("/api/");
    // The slow route's path begins with this address and ID; change them together.
    feed->Settings.currentgameID = "warden";
    auto* loader = engine.CreateGameObject("SelfAdsLoader")->AddComponent<Warden::SelfAdsLoader>();
    loader->banner = {engine::Ref<engine::GameObject>(Slot(engine, "Banner"))};
    loader->fullscreen = Slot(engine, "Fullscreen");
    const auto start = Clock::now();
    // The ten-second limit ends the run if the feed never loads; it leaves about seven seconds
    // after the list's delay.
    while (!feed->interstialLoaded && Clock::now() - start < std::chrono::seconds(10)) {
      const auto begin = Clock::now();
      engine.Frame(1.0f / 60);
      const auto end = Clock::now();
      // Only the engine's frame is timed. The sleep that follows is left out, or every frame would
      // seem to last at least 16.7 ms.
      frames.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
      // Waits for the rest of a 1/60 s slot counted from the frame's begin. A frame that overran
      // its slot does not sleep, and the next one starts at once.
      std::this_thread::sleep_until(begin + std::chrono::microseconds(16667));
    }
    loadedAfter = std::chrono::duration<double>(Clock::now() - start).count();
    // Checked inside the loop because the feed belongs to this iteration's engine.
    if (!feed->interstialLoaded) state.SkipWithError("the feed did not load");
  }
  // Sorting puts the longest frame last and the median in the middle: with 200 frames the median
  // is read at index 100, the upper of the two middle values.
  std::sort(frames.begin(), frames.end());
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["longest_frame_ms"] = frames.empty() ? 0 : frames.back();
  state.counters["median_frame_ms"] = frames.empty() ? 0 : frames[frames.size() / 2];
  state.counters["feed_loaded_s"] = loadedAfter;
}
// One iteration is fixed because each waits through the three-second delay.
BENCHMARK(BM_FramesWhileTheFeedLoadsFromASlowServer)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
