// links: warden_game engine_ads
// Main-thread costs of the ads: parsing the largest accepted feed answer (it runs inside the
// blocking fetch) and one frame of the ad network, which checks reachability every frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/ads/AdNetwork.h"
#include "engine/core/Engine.h"
#include "engine/net/Network.h"
#include "game/ads/SelfAds.h"
#include "game/ads/SelfAdsFeedReader.h"

namespace {

// As many games as fit in the largest answer accepted.
std::string LargestAnswer() {
  const std::string game =
      R"({"game_name":"Game","apple_link":"https://a.test/app","google_link":"https://g.test/app",)"
      R"("huwaie_link":"https://h.test/app","logo_landscape":"https://cdn.test/l.png",)"
      R"("logo_potrait":"https://cdn.test/p.png","feature_landscape":"https://cdn.test/fl.png",)"
      R"("feature_potrait":"https://cdn.test/fp.png"})";
  std::string text = R"({"response":"ok","games":[)";
  while (text.size() + game.size() + 3 < Warden::SelfAds::MaxListBytes) text += game + ",";
  text.back() = ']';
  return text + "}";
}

void BM_ParseLargestFeed(benchmark::State& state) {
  const std::string text = LargestAnswer();
  std::string error;
  for (auto _ : state) benchmark::DoNotOptimize(Warden::SelfAdsFeedReader::Parse(text, error));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["KiB"] = static_cast<double>(text.size()) / 1024;
}
BENCHMARK(BM_ParseLargestFeed)->Unit(benchmark::kMillisecond);

// A frame with a video loaded, as the top bar sees it: the reachability check runs for real.
void BM_AdNetworkFrame(benchmark::State& state) {
  engine::Engine engine;
  auto& ads = engine.GetService<engine::AdNetwork>();
  engine::Network::SetForcedOnline(true);
  ads.Init("bench");
  for (int i = 0; i < 200; ++i) engine.Frame(1.0f / 60);
  engine::Network::SetForcedOnline(false);
  for (auto _ : state) {
    engine.Frame(1.0f / 60);
    benchmark::DoNotOptimize(ads.IsRewardedVideoAvailable());
  }
}
BENCHMARK(BM_AdNetworkFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
