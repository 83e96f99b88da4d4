#include <nlohmann/json.hpp>

#include "bench_support.h"
#include "core/data/json/json_access.h"
#include "platform/text/format.h"

namespace {

// A megabyte of small records with every kind of value, like a catalogue from a server.
std::string Catalogue() {
  std::string text = R"({"assets": [)";
  for (int i = 0; text.size() < 1 << 20; ++i) {
    text += Format(R"({}{{"id": {}, "name": "asset_{}", "url": "content/pictures/sticker_{}.png", "scale": {}.25, )"
                   R"("isCached": true, "tags": ["castle", "garden"], "size": {{"width": 512, "height": 256}}}})",
                   i ? ", " : "", i, i, i, i % 7);
  }
  return text + "]}";
}

void JsonLoad(benchmark::State& state) {
  const std::string text = Catalogue();
  MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(Extensions::LoadJson(text)); });
}
BENCHMARK(JsonLoad)->Unit(benchmark::kMillisecond);

// The yardstick for JsonLoad, which may take half as long again.
void JsonLibrary(benchmark::State& state) {
  const std::string text = Catalogue();
  MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
}
BENCHMARK(JsonLibrary)->Unit(benchmark::kMillisecond);

// Each key is looked up as it is added, which must not make loading quadratic.
void JsonLoadWideObject(benchmark::State& state) {
  std::string text = "{";
  for (int i = 0; i < state.range(0); ++i) text += Format(R"("key{}": {},)", i, i);
  text.back() = '}';
  MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(Extensions::LoadJson(text)); });
}
BENCHMARK(JsonLoadWideObject)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
