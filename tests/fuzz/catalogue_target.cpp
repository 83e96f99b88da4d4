// The content catalogue's reply, as the catalogue reads it at start-up: first the reply that the last run stored, then
// the one that the server sent, here offline from the cache. The input holds the two apart by a line of "=====", or
// serves as both. Withdrawn assets may be deleted from the cache, and from nowhere else. Then the assets are fetched
// from the cache.

#include "core/services/facades.h"
#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "online/content/dlc_facade.h"
#include "platform/host/host.h"
#include "platform/scene/scene_object.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "support/make_zip.h"

namespace {

constexpr std::string_view SEPARATOR = "\n=====\n";
constexpr char KEPT[] = "kept";
// Only assets here are fetched, from the cache alone: the address leads nowhere, should anything try it.
constexpr std::string_view NOWHERE = "http://127.0.0.1:9/";

}  // namespace

std::string FuzzCatalogue(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  const size_t split = input.find(SEPARATOR);
  const std::string_view stored = input.substr(0, split);
  const std::string_view sent = split == input.npos ? input : input.substr(split + SEPARATOR.size());

  Host::Current().isOnline = [] { return false; };
  Preferences::SetString(DLCFacade::QUERY_SAVE_KEY, std::string(stored));
  run.data.Write("exampleResponse.json", sent);
  for (const TemporaryFolder* folder : {&run.content, &run.data}) folder->Write("private/kept.txt", KEPT);
  run.content.Write("a.txt", KEPT);
  run.data.Write("a.txt", "cached, and deleted once withdrawn");
  run.data.Write("c.assetbundle", MakeZip({{"scenes/c.json", R"({"objects": [{"name": "C"}]})"}}));
  Preferences::SetInt("stickers", 3);

  SceneObject& object = SceneObject::Create("Catalogue");
  DLCFacade& catalogue = object.AddComponent<DLCFacade>();
  catalogue._isExtendInitToInitialQueryResult = true;
  FuzzCheck(run.WaitUntil([&] { return catalogue._pInitialisationState() == InitialisationState::FINISHED; }),
            "the catalogue finishes starting");
  int fetched = 0;
  for (const auto& asset : catalogue.dlcAssets) {
    if (!asset->requestUrl().starts_with(NOWHERE)) continue;
    asset->doRemoteDownload = false;
    fetched += catalogue.startDownload(asset);
  }
  FuzzCheck(run.WaitUntil([&] { return catalogue.getDownloadQueueLength() == 0; }), "the fetches end");
  const std::string outcome = Format("{} assets, {} fetched", catalogue.dlcAssets.size(), fetched);
  for (const auto& asset : catalogue.dlcAssets) {
    FuzzCheck(!asset->hasLocalFile() || asset->localFilePath.starts_with(run.data.Path() + "/"),
              "an asset is cached in the writable folder");
  }
  object.DestroyNow();
  run.Step(2);

  for (const std::string& kept :
       {run.content / "private/kept.txt", run.data / "private/kept.txt", run.content / "a.txt"}) {
    FuzzCheck(Files::Read(kept) == KEPT, "no file outside the cache is harmed");
  }
  FuzzCheck(Preferences::GetInt("stickers") == 3, "the progress is kept");
  run.TakeErrors();
  return outcome;
}
