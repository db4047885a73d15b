// links: game_core
// One call of a registry event with ten subscribers: time per call and heap allocations per
// call, counted by a replaced global operator new. Calls must allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/core/Events.h"

namespace {

std::atomic<long long> allocations{0};

struct Listener {
  int calls = 0;
  void OnPlayerFire() { ++calls; }
  void OnSwap(int slot) { calls += slot; }
};

void BM_CallTenSubscribers(benchmark::State& state) {
  Listener listeners[10];
  for (Listener& l : listeners) Corvid::Events::PlayerFire += Corvid::Handler(&l, &Listener::OnPlayerFire);
  const long long before = allocations.load();
  for (auto _ : state) Corvid::Events::PlayerFire.Call();
  const long long made = allocations.load() - before;
  for (Listener& l : listeners) Corvid::Events::PlayerFire -= Corvid::Handler(&l, &Listener::OnPlayerFire);
  benchmark::DoNotOptimize(listeners[0].calls);
  state.counters["allocs_per_call"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CallTenSubscribers);

void BM_CallTenSubscribersWithPayload(benchmark::State& state) {
  Listener listeners[10];
  for (Listener& l : listeners) Corvid::Events::SwapWeaponRequested += Corvid::Handler(&l, &Listener::OnSwap);
  const long long before = allocations.load();
  for (auto _ : state) Corvid::Events::SwapWeaponRequested.Call(1);
  const long long made = allocations.load() - before;
  for (Listener& l : listeners) Corvid::Events::SwapWeaponRequested -= Corvid::Handler(&l, &Listener::OnSwap);
  benchmark::DoNotOptimize(listeners[0].calls);
  state.counters["allocs_per_call"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CallTenSubscribersWithPayload);

}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// The pair is malloc/free underneath; GCC cannot see that through the replacement.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

BENCHMARK_MAIN();
