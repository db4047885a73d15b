// links: warden_game
// One call of a registry event with ten subscribers: time per call and heap allocations per
// call, counted by a replaced global operator new. Calls must allocate nothing.
#include <benchmark/benchmark.h>

#include "game/core/Events.h"
#include "tests/support/AllocationCounter.h"

namespace {

struct Listener {
  // Gives the handlers a visible effect, so that the calls being timed have work to do.
  int calls = 0;
  void OnPlayerFire() { ++calls; }
  void OnSwap(int slot) { calls += slot; }
};

void BM_CallTenSubscribers(benchmark::State& state) {
  Listener listeners[10];
  for (Listener& l : listeners) Corvid::Events::PlayerFire += Corvid::Handler(&l, &Listener::OnPlayerFire);
  // Counting starts after the subscriptions, so whatever they allocate stays out of the figure.
  const engine::test::AllocationCounter allocated;
  for (auto _ : state) Corvid::Events::PlayerFire.Call();
  // Read before the handlers are removed, for the same reason.
  const long long made = allocated.Count();
  // The event outlives this function while the listeners are on its stack, so each must be
  // unsubscribed before returning; a later call would otherwise reach dead objects.
  for (Listener& l : listeners) Corvid::Events::PlayerFire -= Corvid::Handler(&l, &Listener::OnPlayerFire);
  benchmark::DoNotOptimize(listeners[0].calls);
  state.counters["allocs_per_call"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CallTenSubscribers);

void BM_CallTenSubscribersWithPayload(benchmark::State& state) {
  Listener listeners[10];
  for (Listener& l : listeners) Corvid::Events::SwapWeaponRequested += Corvid::Handler(&l, &Listener::OnSwap);
  const engine::test::AllocationCounter allocated;
  // The payload of 1 makes OnSwap add one per call, the same work as OnPlayerFire, which leaves
  // passing the argument as the difference between the two benchmarks.
  for (auto _ : state) Corvid::Events::SwapWeaponRequested.Call(1);
  const long long made = allocated.Count();
  for (Listener& l : listeners) Corvid::Events::SwapWeaponRequested -= Corvid::Handler(&l, &Listener::OnSwap);
  benchmark::DoNotOptimize(listeners[0].calls);
  state.counters["allocs_per_call"] = static_cast<double>(made) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CallTenSubscribersWithPayload);

}  // namespace

BENCHMARK_MAIN();
