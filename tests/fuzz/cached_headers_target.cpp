// The headers that the cache keeps beside a downloaded body, read back when the cached copy is fetched: they judge
// whether the copy is still fresh. Nothing may reach the server here, so its address leads nowhere and remote fetching
// is off; a copy judged stale then fails. Whatever form the file has, what is read from it is written and read back
// unchanged.

#include <algorithm>

#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "online/downloads/download_cache.h"
#include "online/downloads/download_request.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"

namespace {

constexpr char BODY[] = "the cached copy";

}  // namespace

std::string FuzzCachedHeaders(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  run.data.Write("fuzz.txt", BODY);
  run.data.Write("fuzz_headerInfo.txt", input);

  std::string outcome;
  {
    const auto request = std::make_shared<DownloadRequest>();
    request->requestUrl("http://127.0.0.1:9/fuzz.txt");
    request->doRemoteDownload = false;
    request->onSuccessCallBack.Add([&](DownloadRequest& done) { outcome = done._pResponseString().value_or("none"); });
    request->onFailCallback.Add([&](DownloadRequest&) { outcome = "failed"; });
    request->download();
    FuzzCheck(run.WaitUntil([&] { return !outcome.empty(); }), "the request ends");
    FuzzCheck(outcome == BODY || outcome == "failed", "the request gives the cached copy or fails");
    outcome = Format("{} after {} s", outcome, request->_pCacheTimeout());
  }
  run.Step(2);
  FuzzCheck(Files::Read(run.data / "fuzz.txt") == BODY, "the cached copy is unharmed");

  DownloadCache::Headers read;
  const DateTime stored = DownloadCache::ReadHeaders(input, read).value_or(DateTime{});
  DownloadCache::Headers again;
  const std::optional<DateTime> storedAgain =
      DownloadCache::ReadHeaders(DownloadCache::WriteHeaders(read, stored), again);
  FuzzCheck(std::ranges::equal(read, again) && storedAgain == stored, "the headers read are written and read back");
  run.TakeErrors();
  return outcome;
}
