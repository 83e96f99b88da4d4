#include "bench_support.h"
#include "platform/input/input_state.h"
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

// Clicks that came faster than the frames, that many at once, and the frames that it takes the game to catch up with
// them: each shows for two frames, but none waits for more than a few.
void FramesBehindClicks(benchmark::State& state) {
  BenchRun run;
  InputState& input = InputState::Current();
  int frames = 0;
  MeasureWithAllocations(state, [&] {
    for (int i = 0; i < state.range(0); ++i) {
      input.MouseButton(0, true);
      input.MouseButton(0, false);
    }
    do {
      run.Step();
      ++frames;
    } while (input.LongestWait() > 0);
  });
  state.counters["frames"] = {static_cast<double>(frames), benchmark::Counter::kAvgIterations};
}
BENCHMARK(FramesBehindClicks)->Arg(10)->Arg(10'000);

}  // namespace FrameLoopBench
