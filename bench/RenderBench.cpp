// links: engine_procedural engine_render engine_platform
// Frame time of a 300-object scene at 1280×720 (run under xvfb-run on Mesa llvmpipe): median and
// 99th percentile, with the draw calls and triangles of one frame, with effects off and with
// night vision and rain (drops on the lens and falling particles) on, at the high preset. Then
// what each finishing feature costs: the frame with every one off (sun shadows only), and with
// each alone on. Beside the wall time, the process's CPU time per frame (every thread, the
// rasteriser's too), which moves less with the machine's load.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/SdlWindow.h"
#include "engine/procedural/ModelBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderOptions.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

// The window opens on the first call and is shared by every benchmark in the process. If opening
// fails, the error is printed once and the null pointer is kept, so callers must test the result
// before using it.
std::unique_ptr<SdlWindow>& Window() {
  static std::unique_ptr<SdlWindow> window = [] {
    WindowSettings s;
    s.Hidden = true;
    // With vertical sync on, the swap could wait for the display, and a 5 ms frame might read as
    // 16.7 ms on a 60 Hz screen.
    s.Vsync = false;
    s.Resizable = false;
    std::string error;
    auto w = SdlWindow::Open(s, error);
    if (!w) std::fprintf(stderr, "render bench: %s\n", error.c_str());
    return w;
  }();
  return window;
}

// Five parts are merged into one mesh, so a soldier needs a single renderer. The legs are 0.7 high
// and centred at 0.35, which puts the origin at the feet and lets BuildScene place soldiers at y =
// 0. The colours are given per part here, and the material used there is plain white.
std::shared_ptr<Mesh> Soldier() {
  ModelBuilder b;
  b.Add(*MeshPrimitives::Capsule(1.1f, 0.3f), {0, 1.0f, 0}, {0.3f, 0.35f, 0.2f, 1})
      .Add(*MeshPrimitives::Sphere(0.18f), {0, 1.75f, 0}, {0.85f, 0.7f, 0.55f, 1})
      .Add(*MeshPrimitives::Box({0.15f, 0.7f, 0.15f}), {-0.12f, 0.35f, 0}, {0.2f, 0.2f, 0.2f, 1})
      .Add(*MeshPrimitives::Box({0.15f, 0.7f, 0.15f}), {0.12f, 0.35f, 0}, {0.2f, 0.2f, 0.2f, 1})
      .Add(*MeshPrimitives::Box({0.08f, 0.08f, 0.6f}), {0.25f, 1.2f, 0.3f}, {0.1f, 0.1f, 0.1f, 1});
  return b.Build();
}

// A town square: ground, 120 buildings, 60 soldiers, 60 crates, 30 barrels, 30 lamp posts.
void BuildScene(Engine& e) {
  RenderSettings& rs = e.Scenes().ActiveScene().GetService<RenderSettings>();
  // Linear fog grows evenly between the two distances: something 95 units away is half fogged,
  // since (95 - 40) / (150 - 40) = 0.5.
  rs.Fog = FogMode::Linear;
  rs.FogStart = 40;
  rs.FogEnd = 150;
  GameObject* sun = e.CreateGameObject("Sun");
  sun->transform()->SetEulerAngles({50, 30, 0});
  sun->AddComponent<Light>();
  GameObject* cam = e.CreateGameObject("Camera");
  cam->transform()->SetPosition({0, 6, -22});
  cam->transform()->LookAt({0, 0, 10});
  cam->AddComponent<Camera>();
  cam->AddComponent<ImageEffects>();
  // Props may share a mesh, but each gets a material of its own. The renderer is returned so that
  // a caller can adjust it, as the ground does to stop casting shadows.
  auto add = [&e](const std::shared_ptr<Mesh>& mesh, const Vector3& at, const Color& c,
                  const Vector3& scale = Vector3(1)) {
    GameObject* g = e.CreateGameObject("Prop");
    g->transform()->SetPosition(at);
    g->transform()->SetLocalScale(scale);
    return g->AddComponent<MeshRenderer>(mesh, std::make_shared<Material>(c));
  };
  add(MeshPrimitives::Plane(200, 200), {0, 0, 0}, {0.45f, 0.42f, 0.38f, 1})->CastShadows = false;  // receives only
  auto box = MeshPrimitives::Box(), barrel = MeshPrimitives::Cylinder(1, 0.4f),
       lamp = MeshPrimitives::Cylinder(4, 0.1f, 8);
  auto soldier = Soldier();
  for (int i = 0; i < 120; ++i) {  // two rings of houses round the square
    // Sixty houses to a ring, 6 degrees apart, with heights from 4 to 12. House 10 stands at 60
    // degrees on the inner ring and is 4 + 70 % 9 = 11 high. Placing its centre at h / 2 keeps its
    // base on the ground.
    const float angle = float(i % 60) / 60 * 2 * Mathf::PI, radius = i < 60 ? 38.0f : 52.0f,
                h = 4.0f + float(i * 7 % 9);
    add(box, {std::cos(angle) * radius, h / 2, std::sin(angle) * radius + 10}, {0.5f + 0.04f * (i % 5), 0.5f, 0.55f, 1},
        {4, h, 4});
  }
  // Ten soldiers to a row; the integer division picks the row. Soldier 37 is column 7 of row 3, at
  // x = 7 and z = 0.
  for (int i = 0; i < 60; ++i) add(soldier, {float(i % 10) * 3 - 14, 0, float(i / 10) * 4 - 12}, Color::White());
  for (int i = 0; i < 60; ++i)
    add(box, {float(i % 15) * 2 - 15, 0.5f, float(i / 15) * 6 - 25}, {0.55f, 0.4f, 0.25f, 1});
  for (int i = 0; i < 30; ++i)
    add(barrel, {float(i % 6) * 2 + 10, 0.5f, float(i / 6) * 3 - 20}, {0.2f, 0.35f, 0.6f, 1});
  // Lamps stand in pairs at x = -15 and x = 15, and the 15 pairs run from z = -28 to z = 28.
  for (int i = 0; i < 30; ++i) add(lamp, {float(i % 2) * 30 - 15, 2, float(i / 2) * 4 - 28}, {0.15f, 0.15f, 0.15f, 1});
}

// This clock adds up the time of all threads, so it can advance faster than wall time: four
// threads busy for 10 ms add 40 ms. Only the difference between two readings is used.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

// The list is taken by value, so sorting leaves the caller's order alone. It must not be empty.
// For an even count this is the upper of the two middle values.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Every run builds its own engine and scene but draws to the shared window. The context is
// attached and the options are set before the scene is built, and the context is detached at the
// end so that the next run's renderer can attach to the same window.
void RenderFrames(benchmark::State& state, const char* label, const RenderOptions& options, bool effects) {
  if (!Window()) {
    state.SkipWithError("no display; run under xvfb-run");
    return;
  }
  Engine e;
  Renderer& r = e.GetService<Renderer>();
  r.AttachContext(Window()->DrawableWidth(), Window()->DrawableHeight());
  r.SetOptions(options);
  BuildScene(e);
  if (effects) {
    // The component searched for is the one BuildScene puts on the camera, so this has to come
    // after that call.
    auto* fx = e.FindObjectOfType<ImageEffects>();
    fx->Enable(EffectKind::NightVision);
    fx->Enable(EffectKind::RainDrops);
    GameObject* rain = e.CreateGameObject("Rain");
    rain->transform()->SetPosition({0, 12, -20});
    rain->AddComponent<ParticleSystem>(ParticleSettings::Rain());
  }
  // Thirty frames of 1/30 s make one simulated second, none of it recorded.
  for (int i = 0; i < 30; ++i) {  // warm up: uploads, and the rain reaches its steady count
    e.Frame(1 / 30.0f);
    Window()->Swap();
  }
  std::vector<double> times, cpu;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMs();
    e.Frame(1 / 60.0f);
    Window()->Swap();  // waits for the software rasteriser to finish the frame
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu.push_back(ProcessCpuMs() - cpuStart);
    // The benchmarks that call this are registered with manual time, so each iteration has to
    // report its own duration. The bookkeeping around the frame is left out of it.
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1000);
  }
  std::sort(times.begin(), times.end());
  // The index picks a frame that was really measured: with 300 frames p99 is element 297 of the
  // sorted list, with 150 it is element 148.
  const double median = times[times.size() / 2], p99 = times[std::min(times.size() - 1, times.size() * 99 / 100)];
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["cpu_ms"] = Median(cpu);
  // The counts are read once after the loop, whereas the times summarise every measured frame.
  state.counters["draw_calls"] = r.Stats().DrawCalls;
  state.counters["triangles"] = r.Stats().Triangles;
  std::printf("%s: median %.2f ms, p99 %.2f ms, process CPU %.2f ms a frame, %d draw calls, %d triangles\n", label,
              median, p99, Median(cpu), r.Stats().DrawCalls, r.Stats().Triangles);
  r.DetachContext();
}

void BM_Frame_EffectsOff(benchmark::State& state) { RenderFrames(state, "effects off", RenderOptions::High(), false); }
void BM_Frame_NightVisionAndRain(benchmark::State& state) {
  RenderFrames(state, "night vision + rain", RenderOptions::High(), true);
}

// A fixed iteration count gives the median and the percentile the same sample size in every run.
BENCHMARK(BM_Frame_EffectsOff)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_Frame_NightVisionAndRain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

// Every finishing feature off: what a frame cost before there were any.
RenderOptions FeaturesOff() {
  // Fields not set here keep their defaults. An anisotropy of 1 means no anisotropic filtering.
  RenderOptions o;
  o.EdgeSmoothing = AntiAliasing::Off;
  o.SoftShadows = false;
  o.Bloom = false;
  o.ToneMapping = false;
  o.Anisotropy = 1;
  return o;
}

// A label and a plain function that edits the options. The lambdas in the table capture nothing,
// which is what lets them convert to this pointer type.
struct Feature {
  const char* Name;
  void (*TurnOn)(RenderOptions&);
};

// The position in the table is the benchmark's argument. The first entry changes nothing and is
// the baseline to subtract from the others. The last one replaces the whole set of options instead
// of switching on a single feature.
const Feature kFeatures[] = {
    {"every feature off", [](RenderOptions&) {}},
    {"4x multisampling alone", [](RenderOptions& o) { o.EdgeSmoothing = AntiAliasing::Msaa4; }},
    {"post-process edges alone", [](RenderOptions& o) { o.EdgeSmoothing = AntiAliasing::PostProcess; }},
    {"soft shadows alone", [](RenderOptions& o) { o.SoftShadows = true; }},
    {"bloom alone", [](RenderOptions& o) { o.Bloom = true; }},
    {"tone map alone", [](RenderOptions& o) { o.ToneMapping = true; }},
    {"low preset", [](RenderOptions& o) { o = RenderOptions::Low(); }},
};

void BM_Frame_Feature(benchmark::State& state) {
  const Feature& f = kFeatures[state.range(0)];
  // Starting from a fresh set each time keeps one entry's feature from leaking into the next.
  RenderOptions options = FeaturesOff();
  f.TurnOn(options);
  state.SetLabel(f.Name);
  RenderFrames(state, f.Name, options, false);
}
// Both ends of the range are included, hence the minus one: seven entries run as 0 to 6, and a new
// table entry is picked up without a change here.
BENCHMARK(BM_Frame_Feature)
    ->DenseRange(0, std::size(kFeatures) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(150);

}  // namespace

BENCHMARK_MAIN();
