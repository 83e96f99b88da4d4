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

// One object with that many members.
std::string WideObject(int64_t memberCount) {
  std::string text = "{";
  for (int64_t i = 0; i < memberCount; ++i) text += Format(R"("key{}": {},)", i, i);
  text.back() = '}';
  return text;
}

// Each key is looked up as it is added, which must not make loading quadratic: ten times the members should take
// about ten times as long, as they do for the library's own tree below.
void JsonLoadWideObject(benchmark::State& state) {
  const std::string text = WideObject(state.range(0));
  MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(Extensions::LoadJson(text)); });
  state.SetComplexityN(state.range(0));
}
BENCHMARK(JsonLoadWideObject)->RangeMultiplier(10)->Range(1'000, 100'000)->Complexity()->Unit(benchmark::kMillisecond);

void JsonLibraryWideObject(benchmark::State& state) {
  const std::string text = WideObject(state.range(0));
  MeasureWithAllocations(state, [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text)); });
  state.SetComplexityN(state.range(0));
}
BENCHMARK(JsonLibraryWideObject)
    ->RangeMultiplier(10)
    ->Range(1'000, 100'000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
