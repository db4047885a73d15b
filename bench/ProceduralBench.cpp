// links: engine_procedural
// What the toolkit costs at load time. Each generated surface (picture and normal map at 256²),
// the set of eight a map typically shows made through a fresh cache (the load budget of a map is
// 300 ms with its generated textures), and building props: a walled house with windows and a
// rock pile on the ground, with occlusion baked across all their parts and the ground.
#include <benchmark/benchmark.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/procedural/BevelBox.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/MeshAssembly.h"
#include "engine/procedural/Rock.h"
#include "engine/procedural/TextureCache.h"

namespace {

using namespace engine;

void BM_Surface(benchmark::State& state) {
  const auto kind = static_cast<SurfaceKind>(state.range(0));
  for (auto _ : state) {
    const SurfaceImage image = SurfaceGenerator::Generate(kind, {256});
    benchmark::DoNotOptimize(NormalMap::FromHeight(image).Pixels.data());
  }
  state.SetLabel(std::string(SurfaceGenerator::Name(kind)));
}
BENCHMARK(BM_Surface)->DenseRange(0, int(SurfaceKind::Skin))->Unit(benchmark::kMillisecond);

void BM_MapSurfaces(benchmark::State& state) {
  const SurfaceKind set[] = {SurfaceKind::Concrete, SurfaceKind::Brick,           SurfaceKind::Plaster,
                             SurfaceKind::Asphalt,  SurfaceKind::AsphaltMarkings, SurfaceKind::CorrugatedMetal,
                             SurfaceKind::Wood,     SurfaceKind::Camouflage};
  for (auto _ : state) {
    Engine engine;
    TextureCache& cache = engine.GetService<TextureCache>();
    for (SurfaceKind k : set) benchmark::DoNotOptimize(cache.Get(k, {256}).Albedo.get());
  }
  state.counters["surfaces"] = 8;
}
BENCHMARK(BM_MapSurfaces)->Unit(benchmark::kMillisecond);

Outline Rectangle(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

MeshAssembly House() {
  ExtrusionSettings wall;
  wall.Outer = Rectangle(-4, 0, 4, 6);
  wall.Depth = 0.3f;
  for (float x : {-3.0f, -1.0f, 1.0f, 3.0f})
    for (float y : {1.0f, 4.0f}) wall.Holes.push_back(Rectangle(x - 0.5f, y, x + 0.5f, y + 1.2f));
  const Geometry side = Extrusion::Build(wall);
  MeshAssembly a;
  for (int i = 0; i < 4; ++i) {
    const Matrix4 m =
        glm::rotate(Matrix4(1), Mathf::PI / 2 * i, Vector3(0, 1, 0)) * glm::translate(Matrix4(1), {0, 0, 4});
    a.Add(side, m);
  }
  a.Add(BevelBox::Build({{8.6f, 0.3f, 8.6f}, 0.05f}), Vector3(0, 6.15f, 0), Color::White());
  for (int i = 0; i < 6; ++i) {
    RockSettings r;
    r.Seed = i;
    a.Add(Rock::Build(r), Vector3(6 + i * 0.7f, 0.3f, -5 + i), Color::White());
  }
  return a;
}

void BM_HouseWithOcclusion(benchmark::State& state) {
  int triangles = 0;
  OcclusionSettings settings;
  settings.Rays = static_cast<int>(state.range(0));
  for (auto _ : state) {
    MeshAssembly a = House();
    a.BakeOcclusion(settings);
    triangles = a.Merged().TriangleCount();
    state.counters["vertices"] = double(a.Merged().Vertices.size());
    benchmark::DoNotOptimize(a.Build().size());
  }
  state.counters["triangles"] = triangles;
}
void BM_HouseOnly(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(House().Build().size());
}
BENCHMARK(BM_HouseOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HouseWithOcclusion)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
