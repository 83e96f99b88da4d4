/*
 * Drives the content catalogue against a loopback server and checks what it lists, stores, fetches
 * and withdraws. A test scripts the query's reply with List, then calls Launch, which restarts the
 * game, points a new catalogue at queryHost and runs until its start-up has finished. Download
 * then queues one asset and records its callbacks in heard. The server, the data folder and the
 * preferences live on through a restart, so a second Launch in the same test acts as a later run
 * on the same device. Replies that LoopbackServer does not offer, such as odd headers or a reset
 * connection, come from a RawServer.
 */
#include "online/content/dlc_facade.h"

#include <filesystem>

#include "core/services/facades.h"
#include "navigation/flow/flow_facade.h"
#include "platform/engine/application.h"
#include "platform/host/host.h"
#include "platform/net/transfer.h"
#include "platform/render/texture.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/text/text.h"
#include "platform/time/time.h"
#include "support/allocation_counter.h"
#include "support/loopback_server.h"
#include "support/make_zip.h"
#include "support/raw_server.h"
#include "support/run_test.h"

using namespace testing;

namespace {

constexpr char QUERY_PATH[] = "/DLCTest/exampleResponse.json";

// Reports a fidelity and a language other than the base class's "0" and "EN", so that a URL with
// these placeholders has a variant to fall back to. With the plain catalogue, both steps would
// already be at their last value.
class FrenchCatalogue : public DLCFacade {
 public:
  std::string getFidelityInteger() const override { return "2"; }
  std::string getLanguageCode() const override { return "FR"; }
  void parseVideo(DLCAsset& asset) override { parsed.push_back(asset.requestName); }

  // Names in the order in which videos were handed over, which shows whether a repeated download
  // parses a video again.
  std::vector<std::string> parsed;
};

class DLCFacadeTest : public RunTest {
 protected:
  std::string Entry(const std::string& name, const std::string& path, const std::string& type = "TEXT",
                    const std::string& tags = "") {
    // Doubled braces are literal ones to Format. Placeholders such as {platform} arrive as an
    // argument and so reach the catalogue untouched. Every size is 2,000,000,000, so two assets
    // together no longer fit in 32 bits.
    return Format(R"({{"name": "{}", "downloadURL": "{}", "type": "{}", "tags": "{}", "size": 2000000000}})", name,
                  path.starts_with('/') ? host + path : path, type, tags);
  }

  // The entries are joined as raw text, so a test can mix in broken ones. Calling it again
  // replaces the reply for the launches that follow.
  void List(const std::vector<std::string>& entries) {
    server->On(QUERY_PATH, {.body = "[" + Text::Join(entries, ",") + "]"});
  }

  template <class T = DLCFacade>
  T& Launch(bool isOnline = true) {
    Restart();
    // Captured by value, because the host calls the function after Launch has returned.
    Host::Current().isOnline = [isOnline] { return isOnline; };
    T& catalogue = Add<T>();
    catalogue._contentServer = queryHost;
    // With this set, FINISHED covers the first query's result too, so callers can look at
    // dlcAssets as soon as Launch returns.
    catalogue._isExtendInitToInitialQueryResult = true;
    EXPECT_TRUE(WaitUntil([&] { return catalogue._pInitialisationState() == InitialisationState::FINISHED; }));
    return catalogue;
  }

  // Waits for the whole queue to drain, so nothing else may be stuck in it. One call can add
  // several words to heard: one for each variant given up, then the outcome.
  void Download(const std::string& name, AssetType type = AssetType::TEXT) {
    DLCFacade& catalogue = *Facades<DLCFacade>::Instance();
    catalogue.downloadAsset(
        name, type, [this](DownloadRequest& request) { heard.push_back(*request._pResponseString()); },
        [this](DownloadRequest* request) {
          // No request at all means that the catalogue lists no such asset. A request that is
          // fetching again has moved on to its next variant, and any other failure is final.
          heard.push_back(!request ? "unknown" : request->_pIsFetching() ? "retrying" : "failed");
        });
    EXPECT_TRUE(WaitUntil([&] { return catalogue.getDownloadQueueLength() == 0; }));
    Step(3);
  }

  // Follows the link from Title to Island, whose scene comes from an asset bundle. The bundle must
  // be in the catalogue under the scene's name, "island".
  void EnterLocationWithBundle() {
    content.Write("texts/flow.json", R"({"StartLocation": "Title", "Loading": {},
      "Title": {"links": [{"link": "Go", "location": "Island"}]},
      "Island": {"scene": {"name": "island", "assetBundle": true, "loadingLocation": "Loading"}}})");
    LoadScene(R"([{"name": "Flow", "components": {"FlowFacade": {"flowSourceData": "flow"}, "FlowSceneLoader": {}}}])");
    Step(2);
    FlowFacade& flow = Get<FlowFacade>("Flow");
    ASSERT_TRUE(flow.FollowLink("Go"));
    // Checked before any further frame: the loading location stands in at once, even when the
    // bundle is already cached.
    EXPECT_EQ(flow.CurrentLocation(), "Loading");
    ASSERT_TRUE(WaitUntil([&] { return flow.CurrentLocation() == "Island"; }));
  }

  // Optional, so that a test can shut the server down with reset() and show that a later run does
  // without it.
  std::optional<LoopbackServer> server{std::in_place};
  // Read from server, so it has to be declared after it. As a copy it stays usable once the server
  // is gone.
  const std::string host = server->Url("");
  std::string queryHost = host;  // where the catalogue asks
  std::vector<std::string> heard;
};

TEST_F(DLCFacadeTest, ItAsksForTheCatalogueAndSkipsBrokenEntries) {
  // Of these four elements only "a" and "b" can be used: one object has no tags and an empty URL,
  // and 7 is not an object.
  List({Entry("a", "/a.png", "IMAGE_ATLAS", "x, y"), R"({"name": "no tags", "downloadURL": "", "type": "", "size": 1})",
        "7", Entry("b", "/b.txt", "TEXTURE_ATLAS")});
  DLCFacade& catalogue = Launch();
  EXPECT_THAT(server->Requests().at(0).fields,
              UnorderedElementsAre(Pair("LastQueryTimestamp", "19/05/1984 00:00:00"), Pair("GameKey", "ZIMFAL"),
                                   Pair("BuildNumber", "1"), Pair("FidelityInteger", "0"), Pair("LanguageCode", "EN"),
                                   Pair("TestBuild", "true"), Pair("Platform", "Android")));
  EXPECT_THAT(catalogue.dlcAssets, SizeIs(2));
  // The words in the reply are not the enumerators' names: "IMAGE_ATLAS" gives TEXTURE_ATLAS,
  // while "TEXTURE_ATLAS" is not recognised and ends up as TEXT. Tags are split at the commas and
  // keep their spaces, so "x, y" gives "x" and " y".
  EXPECT_THAT(catalogue.GetAsset(AssetType::TEXTURE_ATLAS, "a")->assetTags, ElementsAre("x", " y"));
  EXPECT_NE(catalogue.GetAsset(AssetType::TEXT, "b"), nullptr);

  // Turned into text now, because the next Launch replaces the catalogue that the reference stands
  // for.
  const std::string queryTime = ToText(catalogue.lastQueryTimeStamp);
  Launch();
  EXPECT_EQ(server->Requests().back().fields.at("LastQueryTimestamp"), queryTime);
  // A stored time that cannot be read counts as none, and the query goes back to the first run's
  // date.
  Preferences::SetString(DLCFacade::DATE_TIME_SAVE_KEY, "yesterday");
  Launch();
  EXPECT_EQ(server->Requests().back().fields.at("LastQueryTimestamp"), "19/05/1984 00:00:00");
}

TEST_F(DLCFacadeTest, OnlyASoundReplyWithdrawsAssetsAndOnlyFromTheCache) {
  // The third asset has the same file name as the preferences, so withdrawing it must not delete
  // them.
  List({Entry("a", "/a.txt"), Entry("b", "/b.txt"), Entry("progress", "/preferences.db")});
  Launch();
  for (const char* name : {"a.txt", "b.txt", "a_headerInfo.txt"}) data.Write(name, "cached");
  content.Write("a.txt", "packaged");
  const std::string stored = Preferences::GetString(DLCFacade::QUERY_SAVE_KEY);

  // An empty list, no JSON, an object instead of a list, and a list that breaks off: none of them
  // may count as "all assets withdrawn".
  for (const char* reply : {"[]", "<html>", R"({"error": 1})", R"([{"name": )"}) {
    server->On(QUERY_PATH, {.body = reply});
    EXPECT_THAT(Launch().dlcAssets, SizeIs(3)) << reply << ": the cached reply stands in";
    EXPECT_EQ(Preferences::GetString(DLCFacade::QUERY_SAVE_KEY), stored) << reply;
    EXPECT_TRUE(Files::Exists(data / "a.txt")) << reply;
  }

  // Stored before "progress" is withdrawn, so that losing the preferences file would show after
  // the restart below.
  Preferences::SetInt("stickers", 3);
  // "b" moves to another URL but keeps its file name, so its cached file stays. "a" is gone, which
  // removes its cached file but neither the header file beside it nor the packaged copy.
  List({Entry("b", "/moved/b.txt"), Entry("c", "/c.txt")});
  Launch();
  EXPECT_FALSE(Files::Exists(data / "a.txt"));
  for (const std::string& kept : {data / "b.txt", data / "a_headerInfo.txt", content / "a.txt"}) {
    EXPECT_TRUE(Files::Exists(kept)) << kept;
  }
  Restart();
  EXPECT_EQ(Preferences::GetInt("stickers"), 3);
}

TEST_F(DLCFacadeTest, TheCachedReplyStandsInOfflineAndForABrokenServer) {
  // Nothing is scripted yet and nothing is cached, so the start-up finishes with an empty list.
  EXPECT_THAT(Launch().dlcAssets, IsEmpty());
  List({Entry("a", "/a.txt")});
  Launch();

  const size_t before = server->Requests().size();
  EXPECT_THAT(Launch(false).dlcAssets, SizeIs(1));
  EXPECT_EQ(server->Requests().size(), before);

  // Nor may a reply that cannot be read replace the cached one, or the next start offline finds nothing.
  const std::string unreadable = "[" + Entry("b", "/b.txt") + std::string(1, '\0') + "]";
  using Reply = LoopbackServer::Reply;
  // Each bad reply is followed by an offline launch, because only that one shows whether the
  // stored copy was damaged.
  for (const Reply& broken : {Reply{.status = 503}, Reply{.body = unreadable}, Reply{.body = "[]"}}) {
    server->On(QUERY_PATH, broken);
    EXPECT_THAT(Launch().dlcAssets, SizeIs(1)) << broken.body;
    EXPECT_THAT(Launch(false).dlcAssets, SizeIs(1)) << broken.body;
  }
}

// A reply that is not the catalogue itself, whole, fails, and the reply that was kept stands in: the list, its copy in
// the cache and every asset's file stay as they were. A reply that ends where its connection closes in order is whole.
TEST_F(DLCFacadeTest, OnlyAWholeTwoHundredReplacesTheCatalogue) {
  using enum RawServer::Ending;
  List({Entry("a", "/a.txt"), Entry("b", "/b.txt")});
  Launch();
  for (const char* name : {"a.txt", "b.txt"}) data.Write(name, "cached");
  const std::string names[] = {"exampleResponse.json", "exampleResponse_headerInfo.txt", "a.txt", "b.txt"};
  // A file that does not exist is kept as an empty optional, so it has to stay missing as well.
  std::vector<std::optional<std::string>> kept;
  for (const std::string& name : names) kept.push_back(Files::Read(data / name));
  const std::string stored = Preferences::GetString(DLCFacade::QUERY_SAVE_KEY);

  // A sound catalogue without "b": if one of the replies below were accepted, the list would
  // shrink to one and b.txt would be withdrawn.
  const std::string part = "[" + Entry("a", "/a.txt") + "]";
  // All but the 304 and the 204 carry the sound list, so it is the status, the headers or the
  // ending that must rule them out. The length of twenty nines is beyond 64 bits, the encoding
  // header is folded over two lines, and the last reply is complete but its connection is reset.
  const std::pair<std::string, RawServer::Ending> replies[] = {
      {Format("HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-{}/1000\r\nContent-Length: {}\r\n\r\n{}",
              part.size() - 1, part.size(), part),
       CLOSED},
      {Format("HTTP/1.1 302 Found\r\nContent-Length: {}\r\n\r\n{}", part.size(), part), CLOSED},
      {"HTTP/1.1 304 Not Modified\r\n\r\n", CLOSED},
      {"HTTP/1.1 204 No Content\r\n\r\n", CLOSED},
      {Format("HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\n\r\n{}", part), CLOSED},
      {Format("HTTP/1.1 200 OK\r\nContent-Encoding: x-plain,\r\n gzip\r\n\r\n{}", part), CLOSED},
      {Format("HTTP/1.1 200 OK\r\n\r\n{}", part), RESET},
  };
  RawServer raw("");
  // Only the query moves to the raw server; the assets' URLs were built from host and still name
  // the loopback one.
  queryHost = raw.Url("");
  for (const auto& [reply, ending] : replies) {
    raw.Answer(reply, ending);
    // The count runs on from reply to reply, so only the difference belongs to this launch: four
    // requests for the two queries, retries included.
    const int served = raw.Served();
    EXPECT_THAT(Launch().dlcAssets, SizeIs(2)) << reply;
    EXPECT_EQ(raw.Served() - served, 4) << reply;
    EXPECT_THAT(Launch(false).dlcAssets, SizeIs(2)) << reply;
    EXPECT_EQ(Preferences::GetString(DLCFacade::QUERY_SAVE_KEY), stored) << reply;
    for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(Files::Read(data / names[i]), kept[i]) << names[i];
  }

  // Without a length, the orderly close marks the end of the body. This reply is accepted, which
  // also shows that the ones above failed for their own faults and not for the server's.
  raw.Answer(Format("HTTP/1.0 200 OK\r\n\r\n{}", part));
  EXPECT_THAT(Launch().dlcAssets, SizeIs(1));
  EXPECT_THAT(Launch(false).dlcAssets, SizeIs(1));
  EXPECT_EQ(Preferences::GetString(DLCFacade::QUERY_SAVE_KEY), part);
  EXPECT_EQ(Files::Read(data / "exampleResponse.json"), part);
}

// Each of its two queries, forced and then not, gives up at the deadline at the latest, its retries included.
TEST_F(DLCFacadeTest, AServerThatTricklesEndsTheStartUpByTheDeadline) {
  using namespace std::chrono_literals;
  // Promises 100,000 bytes but hands out one "x" every half second, so the transfer is never idle
  // for long and never done.
  const RawServer trickle("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", "x", 500ms);
  const TransferLimits limits{.leastRate = 100, .rateWindow = 1, .requestDeadline = 1.5f};
  Transfer::SetLimits(limits);
  Host::Current().isOnline = [] { return true; };
  auto& catalogue = Add<DLCFacade>();
  catalogue._contentServer = trickle.Url("");
  catalogue._isExtendInitToInitialQueryResult = true;
  const float start = Time::RealNow();
  ASSERT_TRUE(WaitUntil([&] { return catalogue._pInitialisationState() == InitialisationState::FINISHED; }));
  // Two queries of at most 1.5 seconds each, and a tenth for the frames around them: 3.1 seconds.
  EXPECT_LT(Time::RealNow() - start, 2 * limits.requestDeadline + 0.1f);
  // Both queries did reach the server, so the start-up was not quick merely because nothing was
  // asked.
  EXPECT_GE(trickle.Served(), 2);
  EXPECT_THAT(catalogue.dlcAssets, IsEmpty());
}

// A reply may be as large as a body may be, so it is read where it lies. Spaces between small values make it large
// for the reader to pass over, and not for what it builds.
TEST_F(DLCFacadeTest, ALargeReplyIsReadWhereItLies) {
  // Each round adds 1,002 bytes, so about 4,200 zeros fill the 4 MiB. They are skipped like any
  // element that is not an object, and only "a" becomes an asset.
  std::string reply = "[" + Entry("a", "/a.txt");
  while (reply.size() < (4 << 20)) reply += "," + std::string(1000, ' ') + "0";
  server->On(QUERY_PATH, {.body = reply + "]"});
  // The size is one byte less than the body, which also has the closing bracket, so a block that
  // holds the whole body reaches it.
  const size_t blocks = CountBlocksOf(reply.size(), [&] { Launch(); });
  EXPECT_EQ(blocks, 2u) << "the transfer's room for it, and the copy that is stored";
  EXPECT_THAT(Facades<DLCFacade>::Instance()->dlcAssets, SizeIs(1));
  EXPECT_EQ(Preferences::GetString(DLCFacade::QUERY_SAVE_KEY), reply + "]");
}

TEST_F(DLCFacadeTest, WithoutAServerItFinishesAtOnceAndStaysEmpty) {
  // With neither a host function nor a content server, a single step must be enough to finish.
  Host::Current().isOnline = nullptr;
  auto& catalogue = Add<DLCFacade>();
  Step();
  EXPECT_EQ(catalogue._pInitialisationState(), InitialisationState::FINISHED);
  EXPECT_TRUE(StepUntil([&] { return catalogue.getDownloadQueueLength() == 0; }, 1));
  Download("anything");
  EXPECT_THAT(heard, ElementsAre("unknown"));
}

TEST_F(DLCFacadeTest, AFailedAssetFallsBackOneVariantAtATime) {
  List({Entry("intro", "/{fidelity}/{language}/{platform}/intro.mp4", "VIDEO"), Entry("lost", "/{platform}/lost.txt")});
  server->On("/0/EN/WebPlayer/intro.mp4", {.body = "movie"});
  auto& catalogue = Launch<FrenchCatalogue>();
  // Without further attempts each variant is asked for once, so the paths below list variants and
  // not repeats.
  catalogue.dlcAssets[0]->maxAttempts = 0;

  Download("intro", AssetType::VIDEO);
  std::vector<std::string> paths;
  for (const auto& request : server->Requests()) paths.push_back(request.path);
  // One placeholder changes at a time, in a fixed order: fidelity 2 to 0, then FR to EN, then
  // Android to WebPlayer. Earlier changes are kept.
  EXPECT_THAT(paths, ElementsAre(QUERY_PATH, "/2/FR/Android/intro.mp4", "/0/FR/Android/intro.mp4",
                                 "/0/EN/Android/intro.mp4", "/0/EN/WebPlayer/intro.mp4"));
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("retrying", "retrying", "retrying", "movie"));

  Download("intro", AssetType::VIDEO);
  Download("lost");
  // The second "movie" has no "retrying" before it, since the file is cached by now. "lost" has
  // only {platform} to vary, so it retries once and then fails.
  EXPECT_THAT(heard, ElementsAre("movie", "retrying", "failed"));
  EXPECT_THAT(catalogue.parsed, ElementsAre("intro"));
}

TEST_F(DLCFacadeTest, GroupsDownloadTogetherAndReportTheirProgress) {
  // "a" carries the tag twice and must still be queued once: the total below is two sizes, not
  // three.
  List({Entry("a", "/a.txt", "TEXT", "red,red"), Entry("b", "/b.txt", "TEXT", "blue,red"), Entry("c", "/c.txt"),
        Entry("d", "/d.png", "IMAGE")});
  // Stalled replies keep both downloads in the queue until Release, so the figures in between can
  // be checked.
  for (const char* path : {"/a.txt", "/b.txt"})
    server->On(path, {.body = "abcd", .ending = LoopbackServer::Reply::Ending::STALLED});
  DLCFacade& catalogue = Launch();
  Step();
  catalogue.startTagGroupDownload("red");
  ASSERT_TRUE(WaitUntil(
      [&] { return catalogue.getCurrentDownloadProgress() == 0.5f && catalogue._pIsDownloadingRemoteAsset(); }));
  // The figures come from the catalogue's sizes, not from the four-byte bodies: 2 x 2,000,000,000,
  // of which half is still to come at a progress of 0.5.
  EXPECT_EQ(catalogue.getTotalDownloadQueueFileSize(), 4'000'000'000);
  EXPECT_EQ(catalogue.getCurrentUndownloadedBytesInDownloadQueue(), 2'000'000'000);

  bool wasAnswered = false;
  // The callback runs before the call returns, so a caller that waits for it is not left hanging.
  catalogue.makeQueryRequest(true, [&] { wasAnswered = true; });
  EXPECT_TRUE(wasAnswered) << "a query is ignored while anything downloads";

  catalogue.dlcAssets[1]->ClearDownload();
  server->Release();
  ASSERT_TRUE(WaitUntil([&] { return catalogue.getDownloadQueueLength() == 0; })) << "a cleared request leaves too";
  // Of the three text assets only "a" is complete; "b" was cleared and "c" was never asked for. A
  // type without assets, like VIDEO below, counts as complete.
  EXPECT_FLOAT_EQ(catalogue.GetAssetTypeDownloadProgress(AssetType::TEXT), 1.0f / 3);
  EXPECT_EQ(catalogue.GetAssetTypeDownloadProgress(AssetType::VIDEO), 1);
}

TEST_F(DLCFacadeTest, AHostileCatalogueGetsNowhere) {
  content.Write("private/secret.txt", "secret");
  for (const char* path : {"/junk.assetbundle", "/junk.png"}) server->On(path, {.body = "<html>Please log in</html>"});
  server->On("/sticker.png", {.body = Texture(2, 2).EncodePng()});
  // A local file, a URL whose last part is no file name, and two login pages in place of a bundle
  // and a picture. The entries called "junk" differ only in type, so an asset is found by name and
  // type together.
  List({Entry("local", "file://" + content / "private/secret.txt"), Entry("up", "/files/.."),
        Entry("junk", "/junk.assetbundle", "LEVEL_BUNDLE"), Entry("junk", "/junk.png", "IMAGE_TEXTURE"),
        Entry("sticker", "/sticker.png", "IMAGE")});
  Launch();
  Download("local");
  Download("up");
  Download("junk", AssetType::LEVEL_BUNDLE);
  Download("junk", AssetType::TEXTURE_ATLAS_TEXTURE);
  EXPECT_THAT(heard, ElementsAre("failed", "failed", "failed", "failed"));
  for (const char* name : {"secret.txt", "junk.assetbundle", "junk.png"}) EXPECT_FALSE(Files::Exists(data / name));
  // Bad content costs only its own asset; the game quits for an error of the cache, as the next
  // test shows.
  EXPECT_FALSE(Application::IsQuitRequested());

  Download("sticker", AssetType::IMAGE);
  EXPECT_TRUE(Files::Exists(data / "sticker.png")) << "a real picture is kept";
}

TEST_F(DLCFacadeTest, ACacheErrorStopsEverythingAndQuits) {
  List({Entry("a", "/{platform}/a.txt"), Entry("slow", "/slow.txt")});
  server->On("/Android/a.txt", {.body = "text"});
  server->On("/slow.txt", {.body = "slow", .ending = LoopbackServer::Reply::Ending::STALLED});
  // A directory in the place of the cached file makes the write fail, although the download itself
  // succeeds.
  std::filesystem::create_directory(data / "a.txt");
  DLCFacade& catalogue = Launch();
  catalogue.downloadAll();
  ASSERT_TRUE(WaitUntil(Application::IsQuitRequested));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to write download [a]"), HasSubstr("FATAL ERROR FOUND"),
                                        HasSubstr("FATAL ERROR HANDLE")));
  // The stalled download was stopped along with the rest and did not run to its end.
  EXPECT_FALSE(catalogue.dlcAssets[1]->_pHasResponse());
}

TEST_F(DLCFacadeTest, AFlowLocationLoadsADownloadedSceneAndNextTimeTheCachedOne) {
  List({Entry("island", "/{platform}/island.horlo3d", "LEVEL_BUNDLE")});
  // Falling back changes two things here: the platform in the path, and the ending from .horlo3d
  // to .assetbundle.
  server->On("/WebPlayer/island.assetbundle",
             {.body = MakeZip({{"scenes/island.json", R"({"objects": [{"name": "Palm", "template": "palm"}]})"},
                               {"templates/palm.json", R"({"children": [{"name": "Coconut"}]})"}})});
  Launch();
  EnterLocationWithBundle();
  // Palm comes from the bundle's scene and Coconut from its template, so finding both shows that
  // the scene can use templates from its own bundle.
  EXPECT_TRUE(Scene::FindObject("/Palm/Coconut"));

  // From here on the stored reply has to supply the catalogue and the cached file the scene.
  server.reset();
  DLCFacade& catalogue = Launch();
  EnterLocationWithBundle();
  EXPECT_TRUE(Scene::FindObject("/Palm/Coconut"));
  EXPECT_EQ(catalogue.dlcAssets.at(0)->_pDownloadLocation(), DownloadLocation::LOCAL_PERSISTANT);
  EXPECT_EQ(catalogue.getDownloadQueueLength(), 0);
}

}  // namespace
