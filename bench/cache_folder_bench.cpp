// What a write, and a read of the cache, cost beside the other files of their folder: a data folder that has been used
// for long holds many, and neither may pay for them.

#include "bench_support.h"
#include "online/downloads/download_request.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"

namespace {

// The files that lie beside the one at work, as copies do, each with its header file.
void FillFolder(const TemporaryFolder& folder, int64_t files) {
  for (int64_t i = 0; i < files / 2; ++i) {
    folder.Write(Format("copy{}.json", i), "{}");
    folder.Write(Format("copy{}_headerInfo.txt", i), "{\r\n\t\"CACHE-CONTROL\":\"max-age=600\"\r\n}");
  }
}

// A plain write of one file, such as the list of the preferences' keys.
void WriteBesideOtherFiles(benchmark::State& state) {
  const TemporaryFolder folder;
  FillFolder(folder, state.range(0));
  const std::string path = folder / "listing.txt";
  for (auto _ : state) {
    if (!Files::Write(path, "one two three")) state.SkipWithError("the write failed");
  }
}
BENCHMARK(WriteBesideOtherFiles)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// A copy and its header file stored together, as a request stores what it fetched.
void StoreACopyBesideOtherFiles(benchmark::State& state) {
  const TemporaryFolder folder;
  FillFolder(folder, state.range(0));
  const std::string path = folder / "castle.json", header = folder / "castle_headerInfo.txt";
  for (auto _ : state) {
    if (!Files::WritePair(path, "{\"towers\": 4}", header, "{}")) state.SkipWithError("the store failed");
  }
}
BENCHMARK(StoreACopyBesideOtherFiles)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

// A request that finds its copy in the cache, with a header file that an earlier build wrote, which names no copy.
void ReadACachedCopyBesideOtherFiles(benchmark::State& state) {
  BenchRun run;
  FillFolder(run.Folder(), state.range(0));
  run.Folder().Write("castle.json", "{\"towers\": 4}");
  run.Folder().Write("castle_headerInfo.txt", "{\r\n\t\"CACHE-CONTROL\":\"max-age=600\"\r\n}");
  for (auto _ : state) {
    const auto request = std::make_shared<DownloadRequest_LocalOnly>();
    request->requestUrl("https://example.org/castle.json");
    request->download();
    while (request->_pCurrentStatus() == DownloadStatus::DOWNLOADING) run.Step();
    if (request->_pCurrentStatus() != DownloadStatus::SUCCEEDED ||
        request->_pDownloadLocation() != DownloadLocation::LOCAL_PERSISTANT || request->doUseCacheTimeout == false) {
      state.SkipWithError("the cached copy was not read by its headers");
    }
  }
}
BENCHMARK(ReadACachedCopyBesideOtherFiles)->Arg(10)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace
