#include "bench_support.h"
#include "platform/scene/component.h"

// Outside an unnamed namespace, so that the compiler cannot tell which class the calls reach.
namespace FrameLoopBench {

class Ticker : public Component {
 protected:
  void Tick() override { ++_count; }

 private:
  int _count = 0;
};

struct Worker {
  virtual ~Worker() = default;
  virtual void Work() = 0;
};

struct Counter : Worker {
  void Work() override { ++count; }
  int count = 0;
};

void FrameLoop(benchmark::State& state) {
  BenchRun run;
  for (int i = 0; i < state.range(0); ++i) SceneObject::Create("Ticker").AddComponent<Ticker>();
  run.Step();
  MeasureWithAllocations(state, [&] { run.Step(); });
}
BENCHMARK(FrameLoop)->Arg(10'000)->Arg(100'000);

void VirtualCalls(benchmark::State& state) {
  std::vector<std::unique_ptr<Worker>> workers;
  for (int i = 0; i < state.range(0); ++i) workers.push_back(std::make_unique<Counter>());
  benchmark::DoNotOptimize(workers.data());
  MeasureWithAllocations(state, [&] {
    for (const auto& worker : workers) worker->Work();
  });
}
BENCHMARK(VirtualCalls)->Arg(10'000)->Arg(100'000);

}  // namespace FrameLoopBench
