// A server's reply, byte for byte, as a proper server would never send it: first to a transfer alone, then to a
// download whose cached copy has expired. Only a reply that the transfer says may be kept replaces the copy and its
// header file, with its body and with the fields of its head; any other leaves both as they were, byte for byte.
// Every redirect leads back to the same server, since nothing may reach another.

#include <algorithm>

#include "fuzz/fuzz_run.h"
#include "fuzz/fuzz_targets.h"
#include "online/downloads/download_cache.h"
#include "online/downloads/download_request.h"
#include "platform/net/transfer.h"
#include "platform/storage/files.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "support/raw_server.h"

namespace {

constexpr char PATH[] = "/raw.txt";
constexpr char KEPT[] = "the kept copy";
constexpr char KEPT_HEADERS[] = "{\r\n\t\"CACHE-CONTROL\":\"no-store\"\r\n}";

// Each line that names a place to go names this server's own, and a line folded onto it stays on the server.
std::string RedirectedHome(std::string_view input) {
  std::vector<std::string> lines = Text::Split(input, '\n');
  for (std::string& line : lines) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos || !Text::EqualsIgnoringCase(Text::Trim(line.substr(0, colon)), "location"))
      continue;
    line = Format("Location: {}{}", PATH, line.ends_with('\r') ? "\r" : "");
  }
  return Text::Join(lines, "\n");
}

}  // namespace

std::string FuzzRawReply(std::string_view input) {
  FuzzRun& run = FuzzRun::Current();
  static RawServer server("");
  const std::string reply = RedirectedHome(input);
  server.Answer(reply);
  run.data.Write("raw.txt", KEPT);
  run.data.Write("raw_headerInfo.txt", KEPT_HEADERS);

  const auto transfer = Transfer::Start({server.Url(PATH)});
  FuzzCheck(run.WaitUntil([&] { return transfer->IsDone(); }), "the transfer ends");
  const std::optional<std::string> whyNot = transfer->WhyNotToKeep();

  std::optional<std::string> failure;
  bool hasEnded = false;
  {
    const auto request = std::make_shared<DownloadRequest>();
    request->requestUrl(server.Url(PATH));
    request->doLocalDownload = false;  // as once the copy has been found stale
    request->maxAttempts = 0;
    request->_requestTimeout = -1;  // a loaded machine may be slow to answer; the deadline still holds
    request->onSuccessCallBack.Add([&](DownloadRequest&) { hasEnded = true; });
    request->onFailCallback.Add([&](DownloadRequest& failed) {
      hasEnded = true;
      failure = failed._pErrorString().value_or("no reason");
    });
    request->download();
    FuzzCheck(run.WaitUntil([&] { return hasEnded; }), "the request ends");
  }
  // Nothing of one input may be left for the next.
  FuzzCheck(run.WaitUntil([&] { return server.Serving() == 0; }), "the server has served every connection");
  run.Step(2);

  const std::optional<std::string> copy = Files::Read(run.data / "raw.txt");
  const std::optional<std::string> headerFile = Files::Read(run.data / "raw_headerInfo.txt");
  if (failure) {
    FuzzCheck(copy == KEPT && headerFile == KEPT_HEADERS, "a reply that is not kept leaves the copy as it was",
              *failure);
  } else {
    FuzzCheck(!whyNot, "only what the transfer says may be kept is kept", whyNot.value_or(""));
    FuzzCheck(copy == transfer->Bytes(), "the copy is the body");
    const bool isCoded = transfer->ResponseHeaders().Contains("TRANSFER-ENCODING");
    FuzzCheck(isCoded || Text::Contains(reply, *copy), "a body that was not sent in chunks is kept as it came");
    DownloadCache::Headers kept;
    DownloadCache::ReadHeaders(headerFile.value_or(""), kept);
    FuzzCheck(std::ranges::all_of(kept,
                                  [&](const auto& field) {
                                    const std::string* value = transfer->ResponseHeaders().Find(field.first);
                                    return value && *value == field.second;
                                  }),
              "the header file holds only the fields of the head");
  }
  run.TakeErrors();
  return failure ? "failed: " + *failure : Format("kept {} bytes", copy ? copy->size() : 0);
}
