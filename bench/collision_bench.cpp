#include "bench_support.h"
#include "physics/collision/scattered_world.h"

namespace {

using VeltoPhysics::ScatteredWorld;

// The argument is the number of static boxes, whose density stays the same.
void CollisionStep(benchmark::State& state) {
  BenchRun run;
  ScatteredWorld scattered(static_cast<int>(state.range(0)), 1000);
  const auto world = scattered.Load();
  // Until the circles are out of the boxes that they began in.
  for (int i = 0; i < 120; ++i) scattered.Step(*world);
  MeasureWithAllocations(state, [&] { scattered.Step(*world); });
}
BENCHMARK(CollisionStep)->Arg(1000)->Arg(10000);

void CollisionLoad(benchmark::State& state) {
  BenchRun run;
  const ScatteredWorld scattered(static_cast<int>(state.range(0)), 0);
  MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(scattered.Load()); });
}
BENCHMARK(CollisionLoad)->Arg(1000)->Arg(10000);

}  // namespace
