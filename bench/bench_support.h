#pragma once

#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "support/allocation_counter.h"
#include "support/temporary_folder.h"

// A run on a folder of its own, headless unless it asks for video.
class BenchRun {
 public:
  explicit BenchRun(EngineOptions::Video video = EngineOptions::Video::NONE) : _engine(OptionsFor(_folder, video)) {}

  void Step() { _engine.Step(); }
  // Its data folder.
  const TemporaryFolder& Folder() const { return _folder; }

 private:
  static EngineOptions OptionsFor(const TemporaryFolder& folder, EngineOptions::Video video) {
    EngineOptions options;
    options.dataFolder = folder.Path();
    options.video = video;
    options.seed = 1;
    return options;
  }

  TemporaryFolder _folder;
  Engine _engine;
};

// Times `work`, and reports how often it allocates.
template <class Work>
void MeasureWithAllocations(benchmark::State& state, Work work) {
  size_t allocations = 0;
  for (auto _ : state) allocations += CountAllocations(work);
  state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}
