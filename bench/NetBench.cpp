// links: engine_net stb
// Worker-side decode time of a banner-sized picture, and the cost of the reachability check
// that the feed makes on the main thread before each fetch.
#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/ImageDecoder.h"
#include "engine/net/Network.h"

namespace {

// A gradient compresses like a real picture would rather than collapsing to nothing.
std::string GradientPng(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      p[0] = static_cast<std::uint8_t>(x);
      p[1] = static_cast<std::uint8_t>(y);
      p[2] = static_cast<std::uint8_t>(x ^ y);
      p[3] = 255;
    }
  std::string file;
  stbi_write_png_to_func(
      [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
      &file, width, height, 4, pixels.data(), width * 4);
  return file;
}

void BM_DecodePng(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const std::string file = GradientPng(width, height);
  for (auto _ : state) {
    engine::ImageResult result = engine::ImageDecoder::Decode(file, "bench");
    benchmark::DoNotOptimize(result.Image.Pixels.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(file.size()));
  state.counters["file_kB"] = static_cast<double>(file.size()) / 1024.0;
}
BENCHMARK(BM_DecodePng)->Args({1024, 512})->Args({2048, 1024})->Unit(benchmark::kMillisecond);

void BM_IsReachable(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(engine::Network::IsReachable());
}
BENCHMARK(BM_IsReachable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
