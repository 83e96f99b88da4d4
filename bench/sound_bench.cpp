#include "bench_support.h"
#include "platform/audio/audio_clip.h"
#include "platform/content/resources.h"
#include "platform/scene/scene.h"

namespace {

// What the game's sound set-up adds to its start.
void LoadEverySound(benchmark::State& state) {
  for (auto _ : state) {
    BenchRun run;
    Instantiate(*Resources::LoadTemplate("sound"));
    run.Step();
  }
}
BENCHMARK(LoadEverySound)->Unit(benchmark::kMillisecond);

// What the first play of an effect adds to its frame.
void DecodeAnEffect(benchmark::State& state) {
  BenchRun run;
  const auto clip = Resources::Load<AudioClip>("dream_transition");
  std::vector<int16_t> samples(1 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(clip->Open()->Read(samples));
}
BENCHMARK(DecodeAnEffect)->Unit(benchmark::kMillisecond);

}  // namespace
