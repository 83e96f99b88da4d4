#include "bench_support.h"
#include "platform/content/resources.h"
#include "platform/model/gltf_loader.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/text/format.h"

namespace {

template <class T>
std::string BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

// A glTF binary of a top node with that many children of one name, and a clip with a track for each child.
std::string Siblings(int64_t count) {
  std::string nodes = R"({"name": "Top", "children": [)", channels;
  for (int64_t i = 1; i <= count; ++i) {
    nodes += Format("{}{}", i > 1 ? ", " : "", i);
    channels += Format(R"({}{{"sampler": 0, "target": {{"node": {}, "path": "scale"}}}})", i > 1 ? ", " : "", i);
  }
  nodes += "]}";
  for (int64_t i = 0; i < count; ++i) nodes += R"(, {"name": "Leaf"})";
  std::string json = Format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}], "nodes": [{}],
      "animations": [{{"samplers": [{{"input": 0, "output": 1}}], "channels": [{}]}}],
      "accessors": [{{"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2}},
                    {{"bufferView": 0, "byteOffset": 8, "componentType": 5126, "type": "VEC3", "count": 2}}],
      "bufferViews": [{{"buffer": 0, "byteLength": 32}}], "buffers": [{{"byteLength": 32}}]}})",
                            nodes, channels);
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const float data[8] = {0, 1, 1, 1, 1, 2, 2, 2};
  const std::string chunks = BytesOf<uint32_t>(json.size()) + "JSON" + json + BytesOf<uint32_t>(sizeof data) +
                             std::string("BIN\0", 4) + BytesOf(data);
  return "glTF" + BytesOf<uint32_t>(2) + BytesOf<uint32_t>(12 + chunks.size()) + chunks;
}

// Each sibling is named, and each track given its path, by looking up what came before: ten times the siblings should
// take about ten times as long.
void ModelDecodeSiblings(benchmark::State& state) {
  BenchRun run;
  const std::string bytes = Siblings(state.range(0));
  MeasureWithAllocations(state, [&] { DecodeGltfModel(bytes).root->DestroyNow(); });
  state.SetComplexityN(state.range(0));
}
BENCHMARK(ModelDecodeSiblings)->Arg(900)->Arg(3'000)->Arg(9'000)->Complexity()->Unit(benchmark::kMillisecond);

// What a window that turns narrow pays once for each room's upright scenery, on top of drawing it: the file read and
// parsed again, and the scenery's meshes made. The garden's is the largest.
void ModelReadSceneryOnFirstUse(benchmark::State& state) {
  BenchRun run;
  const std::string path = "models/room_garden.glb";
  const std::string bytes = *Resources::ReadFile(path);
  Resources::ReadOnFirstUse({"Upright", "UprightGlow"});
  for (auto _ : state) {
    state.PauseTiming();
    const Resources::Model model = DecodeGltfModel(bytes, path);
    state.ResumeTiming();
    for (const char* scenery : {"**/Upright", "**/UprightGlow"}) {
      benchmark::DoNotOptimize(model.root->Find(scenery)->GetComponent<MeshRenderer>()->SharedMesh()->Data());
    }
    state.PauseTiming();
    model.root->DestroyNow();
    state.ResumeTiming();
  }
  Resources::ReadOnFirstUse({});
}
BENCHMARK(ModelReadSceneryOnFirstUse)->Unit(benchmark::kMillisecond);

}  // namespace
