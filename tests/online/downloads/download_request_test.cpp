#include "online/downloads/download_request.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/base/scope_exit.h"
#include "platform/net/transfer.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/text/format.h"
#include "platform/text/text.h"
#include "platform/time/clock.h"
#include "platform/time/time.h"
#include "support/full_disk.h"
#include "support/loopback_server.h"
#include "support/raw_server.h"
#include "support/run_test.h"

using namespace testing;
using enum DownloadLocation;
using enum DownloadStatus;
using namespace std::chrono_literals;

namespace {

using Reply = LoopbackServer::Reply;

// A reply of the raw server with the body "body", whose length it states after the rest of the head.
std::string WithBody(const std::string& head) { return "HTTP/1.1 200 OK\r\n" + head + "Content-Length: 4\r\n\r\nbody"; }

class DownloadRequestTest : public RunTest {
 protected:
  template <class T = DownloadRequest>
  std::shared_ptr<T> Make(const std::string& path) {
    auto request = std::make_shared<T>();
    request->requestUrl(server.Url(path));
    request->onSuccessCallBack.Add([this](DownloadRequest& done) { outcomes.push_back(*done._pResponseString()); });
    request->onFailCallback.Add([this](DownloadRequest&) { outcomes.push_back("failed"); });
    return request;
  }

  std::string Outcome() {
    EXPECT_TRUE(WaitUntil([&] { return !outcomes.empty(); }));
    Step(2);
    return Text::Join(std::exchange(outcomes, {}), " and ");
  }

  std::string Fetch(const std::shared_ptr<DownloadRequest>& request) {
    request->download();
    return Outcome();
  }

  // Where a request for a.txt found the body that the server sends.
  template <class T = DownloadRequest>
  DownloadLocation FetchFrom(const RawServer& raw, int* lifetime = nullptr) {
    const auto request = Make<T>("/a.txt");
    request->requestUrl(raw.Url("/a.txt"));
    EXPECT_EQ(Fetch(request), "body");
    if (lifetime) *lifetime = request->_pCacheTimeout();
    return request->_pDownloadLocation();
  }

  void Serve(const std::string& body, const std::string& cacheControl) {
    server.On("/a.txt", {.body = body,
                         .headers = {{"Date", ToText(DateTime::UtcNow()) + " GMT"},
                                     {"ETag", "\"quoted\""},
                                     {"Cache-Control", cacheControl}}});
  }

  LoopbackServer server;
  std::vector<std::string> outcomes;
};

TEST_F(DownloadRequestTest, ItResolvesItsAddress) {
  const auto request = std::make_shared<DownloadRequest>();
  request->dataPath("/cache/");
  request->requestUrl("http://host/{fidelity}/{language}/{platform}/level1.horlo3d?v=2");
  EXPECT_EQ(request->requestUrl(), "http://host/0/EN/Android/level1.assetbundle?v=2");
  EXPECT_EQ(request->localFilePath, "/cache/level1.assetbundle");
  EXPECT_EQ(request->streamingFilePath, content / "level1.assetbundle");

  request->requestUrl("http://host/");
  EXPECT_EQ(request->fileName, "");
  request->requestUrl("http://host/{platform}/a?from=x/y");
  EXPECT_EQ(request->requestUrl(), "http://host/WebPlayer/a?from=x/y") << "the default flags are sticky";
  EXPECT_EQ(request->fileName, "y");
}

TEST_F(DownloadRequestTest, ItPrefersTheCacheThenThePackageThenTheServer) {
  server.On("/a.txt", {.body = "remote"});
  content.Write("a.txt", "packaged");
  EXPECT_EQ(Fetch(Make("/a.txt")), "packaged");
  EXPECT_FALSE(Files::Exists(data / "a.txt"));
  EXPECT_EQ(Fetch(Make<DownloadRequest_RemoteOnly>("/a.txt")), "remote");
  EXPECT_FALSE(Files::Exists(data / "a.txt"));
  EXPECT_EQ(Fetch(Make<DownloadRequest_RemoteWCaching>("/a.txt")), "remote");

  const auto cached = Make("/a.txt");
  EXPECT_EQ(Fetch(cached), "remote");
  EXPECT_EQ(cached->_pDownloadLocation(), LOCAL_PERSISTANT);
  EXPECT_TRUE(cached->hasLocalHeaderFile());
  EXPECT_THAT(server.Requests(), SizeIs(2)) << "without CACHE-CONTROL it never expires";
  EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST_F(DownloadRequestTest, ItPostsItsFormAndOutlivesItsMaker) {
  server.On("/", {.body = "thanks"});
  auto request = Make<DownloadRequest_RemoteOnly>("/");
  request->formData = {{"who", "a&b c", false}, {"none", std::nullopt, false}};
  request->formHeaders["X-Game"] = "wish";
  EXPECT_THAT(TakeErrors(), OneWith("NULL value. Key [none]"));
  EXPECT_EQ(request->_pRequestURLWithFormData(), server.Url("/?who=a&b c&none="));
  EXPECT_EQ(request->FindFormData("none", "fallback"), std::nullopt);
  EXPECT_EQ(request->FindFormData("other", "fallback"), "fallback");
  EXPECT_EQ(request->_pResponseString(), std::nullopt);

  request->download();
  const std::weak_ptr<DownloadRequest> watched = std::exchange(request, nullptr);
  EXPECT_EQ(Outcome(), "thanks");
  EXPECT_TRUE(watched.expired());
  const LoopbackServer::Request sent = server.Requests().at(0);
  EXPECT_EQ(sent.method, "POST");
  EXPECT_EQ(sent.fields.at("who"), "a&b c");
  EXPECT_EQ(sent.headers.at("X-Game"), "wish");
}

TEST_F(DownloadRequestTest, ACopyIsUsedUntilItExpires) {
  Serve("first", "public, max-age=30");
  EXPECT_EQ(Fetch(Make("/a.txt")), "first");
  Serve("second", "no-cache");
  StepFor(20);
  EXPECT_EQ(Fetch(Make("/a.txt")), "first");
  StepFor(11);
  EXPECT_EQ(Fetch(Make("/a.txt")), "second");

  const auto localOnly = Make<DownloadRequest_LocalOnly>("/a.txt");
  EXPECT_EQ(Fetch(localOnly), "failed");
  EXPECT_EQ(localOnly->_pCurrentStatus(), FAILED);
}

// A field folded over lines is kept as one line, the lines of one name as one list, and a body that ends where its
// connection closes in order is whole.
TEST_F(DownloadRequestTest, TheHeaderFileHoldsTheRepliesHeadersAndWhenTheyCame) {
  const std::string length = ",\r\n\t\"CONTENT-LENGTH\":\"4\"\r\n}";
  const std::pair<std::string, std::string> cases[] = {
      {WithBody("Date: Tue, 29 Dec 2026 04:00:00 GMT\r\nCache-Control: max-age=60\r\n"),
       ",\r\n\t\"DATE\":\"Tue, 29 Dec 2026 04:00:00 GMT\",\r\n\t\"CACHE-CONTROL\":\"max-age=60\"" + length},
      {WithBody("ETag: W/\"x\"\r\nX-Path: C:\\a\\\r\n"),
       ",\r\n\t\"ETAG\":\"W/\\\"x\\\"\",\r\n\t\"X-PATH\":\"C:\\\\a\\\\\"" + length},
      {WithBody(""), length},
      {WithBody("Cache-Control: max-age=60\r\nX-Note: a\r\n b\r\ncache-control: public\r\n"),
       ",\r\n\t\"CACHE-CONTROL\":\"max-age=60, public\",\r\n\t\"X-NOTE\":\"a b\"" + length},
      {"HTTP/1.0 200 OK\r\nCache-Control: max-age=60\r\n\r\nbody", ",\r\n\t\"CACHE-CONTROL\":\"max-age=60\"\r\n}"},
      {"HTTP/1.1 200 OK\r\n\r\nbody", "\r\n}"}};
  RawServer raw("");
  for (const auto& [reply, pairs] : cases) {
    raw.Answer(reply);
    const auto request = Make<DownloadRequest_RemoteWCaching>("/a.txt");
    request->requestUrl(raw.Url("/a.txt"));
    EXPECT_EQ(Fetch(request), "body");
    EXPECT_EQ(Files::Read(data / "a.txt"), "body");
    const DateTime came = DateTime::UtcNow();
    const std::string file = Files::Read(data / "a_headerInfo.txt").value();
    const std::string stored = file.substr(std::string_view("{\r\n\t\"stored\":\"").size(), 28);
    EXPECT_EQ(file, "{\r\n\t\"stored\":\"" + stored + "\",\r\n\t\"file\":\"a.txt\"" + pairs);
    EXPECT_LT(std::abs(came.SecondsSince(DateTime::Parse(stored.substr(0, 27)).value())), 1) << stored;
  }
}

// A quote in a value used to end it there, and set the pairs after it out of step.
TEST_F(DownloadRequestTest, NoHeaderValueChangesAnotherWhenReadBack) {
  struct Case {
    std::string head;
    std::string name, value;
    int lifetime;
  };
  const Case cases[] = {{"X-Size: 5\" tall\r\nCache-Control: max-age=1\r\n", "X-SIZE", "5\" tall", 1},
                        {"X-Note: a\",\"CACHE-CONTROL\":\"max-age=999999999\r\nCache-Control: no-store\r\n", "X-NOTE",
                         "a\",\"CACHE-CONTROL\":\"max-age=999999999", -1}};
  for (const Case& each : cases) {
    const RawServer raw(WithBody(each.head));
    EXPECT_EQ(FetchFrom<DownloadRequest_RemoteWCaching>(raw), REMOTE);
    DownloadCache::Headers kept;
    DownloadCache::ReadHeaders(Files::Read(data / "a_headerInfo.txt").value(), kept);
    EXPECT_THAT(std::vector(kept.begin(), kept.end()),
                ElementsAre(Pair(each.name, each.value), Pair("CACHE-CONTROL", Not(HasSubstr("999"))),
                            Pair("CONTENT-LENGTH", "4")));

    int lifetime = 0;
    EXPECT_EQ(FetchFrom(raw, &lifetime), each.lifetime > 0 ? LOCAL_PERSISTANT : REMOTE) << each.head;
    EXPECT_EQ(lifetime, each.lifetime);
    StepFor(1.5);
    EXPECT_EQ(FetchFrom(raw), REMOTE) << each.head << ": the copy has expired";
  }
}

// Its lifetime runs from when it came, less the age that the server gave it by then. A Date ahead of that moment gives
// it none, and without a Date the lifetime runs out all the same.
TEST_F(DownloadRequestTest, ACopyIsDatedByWhenItCame) {
  struct Case {
    std::optional<double> dateFromNow;  // seconds
    std::string head;
  };
  const Case cases[] = {{std::nullopt, "Cache-Control: max-age=30\r\n"},
                        {11 * 365 * 86400.0, "Cache-Control: max-age=30\r\n"},
                        {-100, "Cache-Control: max-age=130\r\n"},
                        {0, "Age: 100\r\nCache-Control: max-age=130\r\n"}};
  for (const Case& each : cases) {
    const std::string date =
        each.dateFromNow ? Format("Date: {} GMT\r\n", ToText(DateTime::UtcNow().AddSeconds(*each.dateFromNow))) : "";
    const RawServer raw(WithBody(date + each.head));
    EXPECT_EQ(FetchFrom<DownloadRequest_RemoteWCaching>(raw), REMOTE);
    StepFor(20);
    EXPECT_EQ(FetchFrom(raw), LOCAL_PERSISTANT) << date << each.head;
    StepFor(11);
    EXPECT_EQ(FetchFrom(raw), REMOTE) << date << each.head;
  }

  const RawServer raw(WithBody("Cache-Control: max-age=30\r\n"));
  EXPECT_EQ(FetchFrom<DownloadRequest_RemoteWCaching>(raw), REMOTE);
  Clock::Current().SetManualDate(DateTime::UtcNow().AddSeconds(-3600));
  EXPECT_EQ(FetchFrom(raw), REMOTE) << "a clock put back does not make a copy fresh for as long";
}

// A Date on a leap second dates the copy as any other does: one of ten years ago is stale at once, in every form.
TEST_F(DownloadRequestTest, ADateOnALeapSecondDatesTheCopy) {
  for (const char* date :
       {"Sat, 31 Dec 2016 23:59:60 GMT", "Saturday, 31-Dec-16 23:59:60 GMT", "Sat Dec 31 23:59:60 2016"}) {
    const RawServer raw(WithBody(Format("Date: {}\r\nCache-Control: max-age=600\r\n", date)));
    EXPECT_EQ(FetchFrom<DownloadRequest_RemoteWCaching>(raw), REMOTE);
    EXPECT_EQ(FetchFrom(raw), REMOTE) << date;
  }
}

// Their files do not say when the copy came, but the header file was written with it.
TEST_F(DownloadRequestTest, ACopyOfEarlierBuildsIsDatedByItsHeaderFile) {
  const std::string future = "\t\"DATE\":\"Fri, 01 Jan 2037 00:00:00 GMT\",\r\n";
  const std::tuple<std::string, int, std::string> cases[] = {
      {future, 25, "cached"}, {future, 35, "remote"}, {"", 35, "remote"}, {"", 25, "cached"}};
  server.On("/a.txt", {.body = "remote"});
  for (const auto& [date, age, outcome] : cases) {
    data.Write("a.txt", "cached");
    data.Write("a_headerInfo.txt", "{\r\n" + date + "\t\"CACHE-CONTROL\":\"max-age=30\"\r\n}");
    std::filesystem::last_write_time(data / "a_headerInfo.txt",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
    EXPECT_EQ(Fetch(Make("/a.txt")), outcome) << date << age;
  }
}

TEST_F(DownloadRequestTest, AHeaderFileWithTheStatusLineOfEarlierBuildsStillReads) {
  data.Write("a.txt", "cached");
  data.Write("a_headerInfo.txt",
             "{\r\n\t\"STATUS\":\"HTTP/1.1 200 "
             "OK\",\r\n\t\"CACHE-CONTROL\":\"max-age=0\"\r\n}");
  server.On("/a.txt", {.body = "remote"});
  EXPECT_EQ(Fetch(Make("/a.txt")), "remote") << "its CACHE-CONTROL still counts";
  EXPECT_THAT(*Files::Read(data / "a_headerInfo.txt"), Not(HasSubstr("STATUS")));
}

// A packaged header file may have been written by hand, with its names in any case.
TEST_F(DownloadRequestTest, AStalePackagedCopyIsFetchedAfresh) {
  const std::string headerFiles[] = {
      DownloadCache::WriteHeaders({{"CACHE-CONTROL", "max-age=0"}}, DateTime::UtcNow()),
      DownloadCache::WriteHeaders({{"Cache-Control", "no-store"}}, DateTime::UtcNow()),
      "{\r\n\t\"cache-control\":\"max-age=0\"\r\n}",
  };
  server.On("/a.txt", {.body = "remote"});
  for (const std::string& headerFile : headerFiles) {
    content.Write("a.txt", "packaged");
    content.Write("a_headerInfo.txt", headerFile);
    for (const char* cached : {"a.txt", "a_headerInfo.txt"}) std::filesystem::remove(data / cached);
    EXPECT_EQ(Fetch(Make("/a.txt")), "remote") << headerFile;
    EXPECT_EQ(Files::Read(content / "a.txt"), "packaged");
  }
}

// Only a whole reply may replace the copy: its head up to the blank line, and its body as long as it says, or up to its
// last chunk, or, saying neither, up to where its connection closes in order; and only the asset itself, as it is: a
// 200 in no content coding.
TEST_F(DownloadRequestTest, ABadServerIsTriedFourTimesAndLeavesTheCacheAlone) {
  Serve("good", "no-store");
  EXPECT_EQ(Fetch(Make("/a.txt")), "good");
  const std::optional<std::string> headers = Files::Read(data / "a_headerInfo.txt");
  const auto expectRefused = [&](const std::string& url, const char* problem, const std::function<size_t()>& served) {
    const size_t before = served();
    const auto request = Make("/a.txt");
    request->requestUrl(url);
    EXPECT_EQ(Fetch(request), "failed") << problem;
    EXPECT_EQ(served() - before, 4u) << problem;
    EXPECT_EQ(request->_pCurrentStatus(), FAILED) << problem;
    EXPECT_THAT(request->_pErrorString(), Optional(HasSubstr(problem)));
    EXPECT_EQ(request->_pResponseString(), "") << problem;
    EXPECT_EQ(Files::Read(data / "a.txt"), "good") << problem;
    EXPECT_EQ(Files::Read(data / "a_headerInfo.txt"), headers) << problem;
  };

  const std::pair<Reply, const char*> bad[] = {
      {{.body = "oops", .status = 500}, "HTTP status 500"},
      {{.body = "half a body", .ending = Reply::Ending::CUT_SHORT}, "ended before its body did"}};
  for (const auto& [reply, problem] : bad) {
    server.On("/a.txt", reply);
    expectRefused(server.Url("/a.txt"), problem, [&] { return server.Requests().size(); });
  }
  using enum RawServer::Ending;
  const std::tuple<std::string, RawServer::Ending, const char*> raw[] = {
      {"HTTP/1.1 200 OK\r\n", CLOSED, "ended before its head did"},
      {"HTTP/1.1 200 OK\r\nX-Slow: aaa", CLOSED, "ended before its head did"},
      {"HTTP/1.1 304 Not Modified\r\nCache-Control: max-age=600\r\n\r\n", CLOSED, "The reply is a 304, not the asset"},
      {"HTTP/1.1 204 No Content\r\n\r\n", CLOSED, "The reply is a 204, not the asset"},
      {"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-2/1000\r\nContent-Length: 3\r\n\r\nabc", CLOSED,
       "The reply is a 206, not the asset"},
      {"HTTP/1.1 302 Found\r\nContent-Length: 9\r\n\r\nelsewhere", CLOSED, "The reply is a 302, not the asset"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 99999999999999999999\r\nConnection: close\r\n\r\nabc", CLOSED,
       "[99999999999999999999] is no number of bytes"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\nContent-Length: 2\r\n\r\nx\x9c", CLOSED,
       "The body is in the content coding [deflate]"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding:\r\n gzip\r\nContent-Length: 2\r\n\r\n\x1f\x8b", CLOSED,
       "The body is in the content coding [gzip]"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\nContent-Encoding: gzip\r\n\r\n\x1f\x8b", CLOSED,
       "The body is in the content coding [gzip]"},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding:\r\n chunked\r\n\r\n4\r\nbody\r\n0\r\n\r\n", CLOSED,
       "TRANSFER-ENCODING is folded over lines"},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n", CLOSED, "ended before its body did"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nbody", RESET, "reset"},
      {"HTTP/1.1 200 OK\r\n\r\nbo", RESET, "reset"},
      {"HTTP/1.0 200 OK\r\n\r\nbody", RESET, "reset"},
  };
  RawServer rawServer("");
  for (const auto& [reply, ending, problem] : raw) {
    rawServer.Answer(reply, ending);
    expectRefused(rawServer.Url("/a.txt"), problem, [&] { return size_t(rawServer.Served()); });
  }

  // Without the copy no headers are kept either, whatever their flag says.
  rawServer.Answer("HTTP/1.1 204 No Content\r\n\r\n");
  for (const bool isHeaderKept : {false, true}) {
    const auto uncached = Make<DownloadRequest_RemoteOnly>("/a.txt");
    uncached->requestUrl(rawServer.Url("/a.txt"));
    uncached->doCacheHeaderInfo = isHeaderKept;
    EXPECT_EQ(Fetch(uncached), "") << "what keeps no copy takes what the transfer takes";
  }
  EXPECT_EQ(Files::Read(data / "a_headerInfo.txt"), headers);
}

// Only the head decides how long a copy lives, never a trailer after its body. An age too large to read leaves the copy
// no life, one that is no count of seconds says nothing, and of a list, on one line or two, the first member counts.
// Its CACHE-CONTROL is one list across its lines, in which a directive is known by its whole name only.
TEST_F(DownloadRequestTest, OnlyTheHeadDecidesHowLongACopyLives) {
  const std::string lifetime = "Cache-Control: max-age=600\r\n";
  const std::pair<std::string, DownloadLocation> cases[] = {
      {"HTTP/1.1 200 OK\r\nCache-Control: no-store\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n0\r\n"
       "Cache-Control: max-age=99999999\r\nAge: 0\r\n\r\n",
       REMOTE},
      {WithBody("Age: 99999999999999999999\r\n" + lifetime), REMOTE},
      {WithBody("Age: 2147483648\r\n" + lifetime), REMOTE},
      {WithBody("Age: soon\r\n" + lifetime), LOCAL_PERSISTANT},
      {WithBody("Age: -5\r\n" + lifetime), LOCAL_PERSISTANT},
      {WithBody("Age: 5, 6\r\n" + lifetime), LOCAL_PERSISTANT},
      {WithBody("Age: 5\r\nAge: 6\r\n" + lifetime), LOCAL_PERSISTANT},
      {WithBody("Age: 5, 700\r\n" + lifetime), LOCAL_PERSISTANT},
      {WithBody("Age: 700, 5\r\n" + lifetime), REMOTE},
      {WithBody("Age: 700\r\nAge: 5\r\n" + lifetime), REMOTE},
      {WithBody("Age: 599\r\n" + lifetime), LOCAL_PERSISTANT},
      {WithBody("Age: 0\r\n" + lifetime), LOCAL_PERSISTANT},
      {WithBody("Cache-Control: x-max-age=86400\r\n"), REMOTE},
      {WithBody("Cache-Control: max-age=+600\r\n"), REMOTE},
      {WithBody(lifetime + "Cache-Control: public\r\n"), LOCAL_PERSISTANT},
      {WithBody(lifetime + "Cache-Control: no-cache\r\n"), REMOTE},
      {WithBody("Cache-Control: public,\r\n max-age=600\r\n"), LOCAL_PERSISTANT},
      {WithBody("Cache-Control: max-age=600, x-note=\"a, max-age=0\"\r\n"), LOCAL_PERSISTANT},
      {WithBody("cache-control: MAX-AGE=\"600\"\r\n"), LOCAL_PERSISTANT},
      {"HTTP/1.0 200 OK\r\n" + lifetime + "\r\nbody", LOCAL_PERSISTANT},
  };
  RawServer raw("");
  for (const auto& [reply, location] : cases) {
    raw.Answer(reply);
    EXPECT_EQ(FetchFrom<DownloadRequest_RemoteWCaching>(raw), REMOTE);
    EXPECT_THAT(*Files::Read(data / "a_headerInfo.txt"), Not(HasSubstr("max-age=99999999"))) << reply;
    EXPECT_EQ(FetchFrom(raw), location) << reply;
  }
}

TEST_F(DownloadRequestTest, AStallIsRetriedOnRealTimeAndThenFails) {
  server.On("/a.txt", {.body = "a slow body", .ending = Reply::Ending::STALLED});
  Time::SetScale(0);
  const auto request = Make<DownloadRequest_RemoteWCaching>("/a.txt");
  const auto patient = Make<DownloadRequest_RemoteOnly>("/a.txt");
  request->maxAttempts = 1;
  patient->_requestTimeout = -1;
  request->download();
  patient->download();
  for (int attempt = 0; attempt < 2; ++attempt) {
    ASSERT_TRUE(WaitUntil([&] { return request->_pDecimalProgress() > 0; }));
    StepFor(2.4);
    EXPECT_EQ(request->numAttempts, attempt);
    EXPECT_THAT(outcomes, IsEmpty());
    StepFor(0.2);
  }
  EXPECT_EQ(Outcome(), "failed");
  EXPECT_FALSE(request->hasLocalFile());

  server.Release();
  EXPECT_EQ(Outcome(), "a slow body");
  EXPECT_EQ(patient->numAttempts, 0);
}

TEST_F(DownloadRequestTest, ASilentServerTimesOutOnTheRealTimeOfLongFrames) {
  const auto isAnswering = std::make_shared<std::atomic<bool>>(false);
  server.On("/a.txt", [isAnswering](const LoopbackServer::Request&) {
    isAnswering->wait(false);
    return Reply{.body = "too late"};
  });
  const ScopeExit answer([&] {
    *isAnswering = true;
    isAnswering->notify_all();
  });
  const auto request = Make<DownloadRequest_RemoteOnly>("/a.txt");
  request->maxAttempts = 0;
  request->download();
  for (int frame = 1; frame <= 5; ++frame) {
    Engine::Current().Step(0.5);
    EXPECT_THAT(outcomes, IsEmpty()) << frame;
  }
  Engine::Current().Step(0.5);
  EXPECT_THAT(outcomes, ElementsAre("failed"));
}

// A steady two bytes a second of a stated 100,000 never stands still, so only
// the least rate ends each transfer. The failure's error text is empty, as
// after a stall.
TEST_F(DownloadRequestTest, ATrickleFailsAtTheLeastRateRetriesAndAll) {
  Transfer::SetLimits({.leastRate = 100, .rateWindow = 1});
  const RawServer trickle("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n", "x", 500ms);
  const auto request = Make<DownloadRequest_RemoteOnly>("/a.txt");
  request->requestUrl(trickle.Url("/a.txt"));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Fetch(request), "failed");
  EXPECT_LT(std::chrono::steady_clock::now() - start, (request->maxAttempts + 1) * 1.5s);
  EXPECT_EQ(trickle.Served(), 4);
  EXPECT_EQ(request->_pErrorString(), std::nullopt);
}

// Of a stated 512 MiB, a thousand bytes a second move the progress by less than
// a hundred-thousandth in five seconds.
TEST_F(DownloadRequestTest, EveryByteCountsAsProgress) {
  const RawServer slow(Format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", Transfer::MOST_BYTES),
                       std::string(100, 'x'), 100ms);
  const auto request = Make<DownloadRequest_RemoteOnly>("/a.txt");
  request->requestUrl(slow.Url("/a.txt"));
  request->_requestTimeout = 1;
  request->maxAttempts = 0;
  request->download();
  const auto end = std::chrono::steady_clock::now() + 2s;
  EXPECT_TRUE(WaitUntil([&] { return !outcomes.empty() || std::chrono::steady_clock::now() > end; }));
  EXPECT_THAT(outcomes, IsEmpty()) << "taken for a stall";
  EXPECT_EQ(request->numAttempts, 0);
  request->ClearDownload();
}

// It counts from the start of the fetch, over every retry, and the size that
// the owner expects extends it at the least rate.
TEST_F(DownloadRequestTest, AFetchGivesUpAtItsDeadline) {
  Transfer::SetLimits({.requestDeadline = 1});
  server.On("/a.txt", {.body = "a slow body", .ending = Reply::Ending::STALLED});
  const auto request = Make<DownloadRequest_RemoteOnly>("/a.txt");
  request->downloadSize = 200;  // two seconds more at 100 bytes a second
  request->_requestTimeout = 0.5;
  request->maxAttempts = 100;
  request->download();
  StepFor(2.9);
  EXPECT_THAT(outcomes, IsEmpty());
  EXPECT_GE(request->numAttempts, 1);
  StepFor(0.2);
  EXPECT_THAT(outcomes, ElementsAre("failed"));
  EXPECT_EQ(request->_pCurrentStatus(), FAILED);
  EXPECT_EQ(request->_pErrorString(), std::nullopt);
}

TEST_F(DownloadRequestTest, NamesThatCannotBeCachedFailCleanly) {
  Preferences::SetInt("stickers", 3);
  Step();
  for (const std::string& name : {std::string(), std::string(".."), std::string("."), std::string("a\0b", 3),
                                  std::string(300, 'x'), std::string(Preferences::FILE_NAME), std::string("a.txt~")}) {
    const auto request = Make("/files/" + name);
    EXPECT_EQ(Fetch(request), "failed") << name;
    EXPECT_EQ(request->_pCurrentStatus(), FAILED) << name;
  }
  EXPECT_THAT(server.Requests(), IsEmpty());
}

// As kills of other processes leave them: at the folder's first use in a run, a request for another asset here, the
// pieces of pairs that their writers had not moved yet are removed, marked whole or not, leaving the old copy and its
// header file as they were, and a pair left half moved is finished when its copy is next read.
TEST_F(DownloadRequestTest, ACopyLeftHalfReplacedIsFinishedOrUndoneBeforeItIsRead) {
  Serve("first", "max-age=30");
  EXPECT_EQ(Fetch(Make("/a.txt")), "first");
  const std::optional<std::string> firstHeaders = Files::Read(data / "a_headerInfo.txt");
  server.On("/a.txt", {.body = "remote"});
  server.On("/b.txt", {.body = "other"});
  const std::string headers = DownloadCache::WriteHeaders({{"CACHE-CONTROL", "max-age=30"}}, DateTime::UtcNow());
  const auto piecesLeft = [&] {
    std::vector<std::string> left;
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
      if (file.path().string().ends_with('~')) left.push_back(file.path().filename());
    }
    return left;
  };
  const std::vector<std::vector<std::pair<std::string, std::string>>> leftovers = {
      {{"a.txt.41-3.new~", "killed at its sync"}},
      {{"a.txt.41-5.new~", "second"}, {"a.txt.41-5.other~", headers}},
      {{"a.txt.new~", "an earlier build's"}, {"a.txt.other.new~", headers.substr(0, 10)}},
  };
  for (const auto& pieces : leftovers) {
    Restart();
    for (const auto& [name, bytes] : pieces) data.Write(name, bytes);
    EXPECT_EQ(Fetch(Make("/b.txt")), "other");
    EXPECT_THAT(piecesLeft(), IsEmpty()) << pieces[0].first;
    EXPECT_EQ(Fetch(Make("/a.txt")), "first") << pieces[0].first;
    EXPECT_EQ(Files::Read(data / "a_headerInfo.txt"), firstHeaders) << pieces[0].first;
  }

  // Killed between its two moves: the new copy is in place, and its header file waits beside it.
  Restart();
  const std::string named = DownloadCache::WriteHeaders({{"CACHE-CONTROL", "max-age=30"}}, DateTime::UtcNow(), "a.txt");
  data.Write("a.txt", "second");
  data.Write("a.txt.41-7.other~", named);
  EXPECT_EQ(Fetch(Make("/b.txt")), "other");
  EXPECT_EQ(Fetch(Make("/a.txt")), "second");
  EXPECT_EQ(Files::Read(data / "a_headerInfo.txt"), named);
  EXPECT_THAT(piecesLeft(), IsEmpty());
  EXPECT_THAT(server.Requests(), SizeIs(2)) << "the first of each, and no other";
}

// The owner, and the log, learn which file could not be written, and why. The pair stays as it was.
TEST_F(DownloadRequestTest, ACacheThatCannotBeWrittenIsFatalAndSaysWhichFile) {
  struct Case {
    std::string what;
    std::string folder;   // where the request caches, within `data`
    std::string blocker;  // a file at this name within `data` stands in the way
    bool isCopyKept, isHeaderKept, isDiskFull;
    std::string error;
    std::string logged;  // with "{}" for the error
  };
  const Case cases[] = {
      {"a folder that cannot be made", "blocked/cache/", "blocked", true, true, false,
       "Cannot make the folder {data}/blocked/cache/: Not a directory", "Failed to Create directory, EXEPTION: {}"},
      {"a full disk", "full/", "", true, true, true,
       "Cannot write the file {data}/full/a.txt and its header file {data}/full/a_headerInfo.txt: File too large",
       "Failed to write download [a.txt] to file! Error [{}]"},
      {"a folder where the copy goes", "taken/", "taken/a.txt/inside", true, true, false,
       "Cannot write the file {data}/taken/a.txt and its header file {data}/taken/a_headerInfo.txt: Is a directory",
       "Failed to write download [a.txt] to file! Error [{}]"},
      {"a copy kept without its headers", "alone/", "alone/a.txt/inside", true, false, false,
       "Cannot write the file {data}/alone/a.txt and its header file {data}/alone/a_headerInfo.txt: Is a directory",
       "Failed to write download [a.txt] to file! Error [{}]"},
  };
  server.On("/a.txt", {.body = "remote"});
  for (const Case& test : cases) {
    if (!test.blocker.empty()) data.Write(test.blocker, "in the way");
    const auto request = Make("/a.txt");
    request->dataPath(data / test.folder);
    request->doCacheDownload = test.isCopyKept;
    request->doCacheHeaderInfo = test.isHeaderKept;
    std::optional<FullDisk> full;
    if (test.isDiskFull) full.emplace();
    EXPECT_EQ(Fetch(request), "failed") << test.what;
    full.reset();

    const std::string error = Text::Replace(test.error, "{data}", data.Path());
    EXPECT_EQ(request->_pCurrentStatus(), ERROR) << test.what;
    EXPECT_TRUE(request->_pHasEncounteredFatalError()) << test.what;
    EXPECT_EQ(request->_pErrorString(), error) << test.what;
    const std::vector<std::string> logged = TakeErrors();
    EXPECT_THAT(logged, ElementsAre(Text::Replace(test.logged, "{}", error))) << test.what;
    for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path())) {
      EXPECT_FALSE(file.path().string().ends_with('~')) << file.path();
    }
  }

  // Nothing of it stays with the request.
  const auto request = Make("/a.txt");
  request->dataPath(data / "blocked/cache/");
  EXPECT_EQ(Fetch(request), "failed");
  TakeErrors();
  request->ClearDownload();
  EXPECT_EQ(request->_pErrorString(), std::nullopt);
  request->dataPath(data / "new/cache/");
  EXPECT_EQ(Fetch(request), "remote");
  EXPECT_EQ(request->_pErrorString(), std::nullopt);
  EXPECT_EQ(Files::Read(data / "new/cache/a.txt"), "remote");
}

// Another request, here or in another process, may store the same copy between the reading of the copy and the
// reading of its header file, which would then judge the old copy by the new headers.
TEST_F(DownloadRequestTest, ACopyIsReadWithItsOwnHeaderFile) {
  Serve("first", "max-age=30");
  EXPECT_EQ(Fetch(Make("/a.txt")), "first");
  server.On("/a.txt", {.body = "remote"});

  const auto request = Make("/a.txt");
  request->download();
  Step();
  const std::string stale =
      DownloadCache::WriteHeaders({{"CACHE-CONTROL", "max-age=30"}}, DateTime::UtcNow().AddSeconds(-60));
  ASSERT_TRUE(Files::WritePair(data / "a.txt", "second", data / "a_headerInfo.txt", stale));
  EXPECT_EQ(Outcome(), "first");
  EXPECT_EQ(request->_pDownloadLocation(), LOCAL_PERSISTANT);
  EXPECT_EQ(request->_pCacheTimeout(), 30);
  EXPECT_THAT(server.Requests(), SizeIs(1));
}

// Names that only their extensions tell apart: the first stored keeps the usual name of its header file, and the other
// has one named after its whole name.
TEST_F(DownloadRequestTest, EachCopyIsJudgedByItsOwnHeaders) {
  const std::tuple<std::string, std::string, std::string> cases[] = {{"a.json", "a.txt", "a.txt.headerInfo.txt"},
                                                                     {"a.txt", "a.json", "a.json.headerInfo.txt"},
                                                                     {"a", "a.b", "a.b.headerInfo.txt"},
                                                                     {"a.b", "a", "a.headerInfo.txt"}};
  for (const auto& [brief, lasting, ownHeaderFile] : cases) {
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove(file);
    const auto serve = [&](const std::string& name, const std::string& body, int lifetime) {
      server.On("/" + name, {.body = body, .headers = {{"Cache-Control", Format("max-age={}", lifetime)}}});
    };
    serve(brief, "brief", 2);
    serve(lasting, "lasting", 600);
    EXPECT_EQ(Fetch(Make("/" + brief)), "brief");
    EXPECT_EQ(Fetch(Make("/" + lasting)), "lasting");
    EXPECT_THAT(*Files::Read(data / "a_headerInfo.txt"), HasSubstr("max-age=2")) << brief;
    EXPECT_THAT(*Files::Read(data / ownHeaderFile), HasSubstr("max-age=600")) << lasting;

    serve(brief, "brief again", 2);
    serve(lasting, "lasting again", 600);
    StepFor(3);
    EXPECT_EQ(Fetch(Make("/" + lasting)), "lasting") << lasting;
    EXPECT_EQ(Fetch(Make("/" + brief)), "brief again") << brief << " has expired";
    EXPECT_EQ(Fetch(Make("/" + lasting)), "lasting") << lasting;
    StepFor(3);
    EXPECT_EQ(Fetch(Make("/" + brief)), "brief again") << brief << " has expired again";
  }
}

// A cache that earlier builds left, whose header files name no copy: such a file is its copy's own unless another copy
// beside it could claim it, and then it judges neither. A header file of a copy that has gone is free.
TEST_F(DownloadRequestTest, HeaderFilesThatNameNoCopyStillJudgeTheirOwn) {
  const std::string unnamed = DownloadCache::WriteHeaders({{"CACHE-CONTROL", "max-age=30"}}, DateTime::UtcNow());
  const auto namedFor = [](const char* copy) {
    return DownloadCache::WriteHeaders({{"CACHE-CONTROL", "max-age=30"}}, DateTime::UtcNow(), copy);
  };
  struct Case {
    std::string what;
    std::vector<std::pair<std::string, std::string>> files;
    std::string txt, json;  // what a request for each finds, "" for none
  };
  const Case cases[] = {
      {"a copy alone", {{"a.txt", "cached"}, {"a_headerInfo.txt", unnamed}}, "cached", ""},
      {"an earlier build's beside one of its own",
       {{"a.txt", "cached"},
        {"a_headerInfo.txt", unnamed},
        {"a.json", "cached"},
        {"a.json.headerInfo.txt", namedFor("a.json")}},
       "cached",
       "cached"},
      {"one for two copies",
       {{"a.txt", "cached"}, {"a.json", "cached"}, {"a_headerInfo.txt", unnamed}},
       "remote",
       "remote"},
      {"another's",
       {{"a.txt", "cached"}, {"a.json", "cached"}, {"a_headerInfo.txt", namedFor("a.json")}},
       "remote",
       "cached"},
      {"a withdrawn copy's", {{"a.txt", "cached"}, {"a_headerInfo.txt", namedFor("a.json")}}, "remote", ""},
  };
  server.On("/a.txt", {.body = "remote", .headers = {{"Cache-Control", "max-age=30"}}});
  server.On("/a.json", {.body = "remote", .headers = {{"Cache-Control", "max-age=30"}}});
  for (const Case& test : cases) {
    // As an earlier build left them for this run, which looks at the folder once.
    Restart();
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove(file);
    for (const auto& [name, bytes] : test.files) data.Write(name, bytes);
    // Then each has a header file of its own, and keeps its copy.
    for (const bool isAgain : {false, true}) {
      const size_t asked = server.Requests().size();
      for (const auto& [name, outcome] : {std::pair("a.txt", test.txt), std::pair("a.json", test.json)}) {
        if (!outcome.empty()) {
          EXPECT_EQ(Fetch(Make(std::string("/") + name)), outcome) << test.what << ": " << name;
        }
      }
      if (isAgain) {
        EXPECT_EQ(server.Requests().size(), asked) << test.what;
      }
    }
  }
  EXPECT_EQ(DownloadCache::CopyNamedIn(*Files::Read(data / "a_headerInfo.txt")), "a.txt")
      << "the header file of a withdrawn copy is taken";
}

// Neither may take the other's place: a copy of a header file's name is not kept, in words that name it, and is never
// served another's headers.
TEST_F(DownloadRequestTest, NoCopyIsKeptUnderTheNameOfAHeaderFile) {
  server.On("/a.json", {.body = "{}", .headers = {{"Cache-Control", "max-age=600"}}});
  EXPECT_EQ(Fetch(Make("/a.json")), "{}");
  const std::optional<std::string> headers = Files::Read(data / "a_headerInfo.txt");
  content.Write("a.json", "{}");
  content.Write("a_headerInfo.txt", "{\r\n\t\"CACHE-CONTROL\":\"max-age=600\"\r\n}");
  EXPECT_EQ(Fetch(Make<DownloadRequest_LocalOnly>("/a_headerInfo.txt")), "failed") << "nor is a packaged one read";
  for (const char* name : {"a_headerInfo.txt", "a.json.headerInfo.txt"}) {
    server.On(std::string("/") + name, {.body = "asset"});
    const auto request = Make(std::string("/") + name);
    EXPECT_EQ(Fetch(request), "failed") << name;
    EXPECT_EQ(request->_pErrorString(),
              Format("The name {} is that of a header file, which the cache keeps beside a copy", name));
    EXPECT_EQ(Fetch(Make<DownloadRequest_RemoteOnly>(std::string("/") + name)), "asset") << "kept nowhere";
    const auto uncached = Make(std::string("/") + name);
    uncached->doCacheDownload = false;
    EXPECT_EQ(Fetch(uncached), "asset") << name << " is stored nowhere, whatever becomes of its headers";
  }
  EXPECT_EQ(Files::Read(data / "a_headerInfo.txt"), headers);
  EXPECT_FALSE(Files::Exists(data / "a.json.headerInfo.txt"));
  EXPECT_THAT(server.Requests(), SizeIs(5));
}

// A header file is written only with its copy, and a copy kept without its headers has a header file that holds none.
TEST_F(DownloadRequestTest, ACopyIsNeverJudgedByHeadersThatCameWithoutIt) {
  Serve("first", "max-age=1");
  EXPECT_EQ(Fetch(Make("/a.txt")), "first");
  const std::optional<std::string> headers = Files::Read(data / "a_headerInfo.txt");
  StepFor(2);

  Serve("second", "max-age=600");
  const auto uncached = Make("/a.txt");
  uncached->doCacheDownload = false;
  EXPECT_EQ(Fetch(uncached), "second");
  EXPECT_EQ(Files::Read(data / "a_headerInfo.txt"), headers);
  EXPECT_EQ(Files::Read(data / "a.txt"), "first");
  Serve("third", "max-age=1");
  EXPECT_EQ(Fetch(Make("/a.txt")), "third") << "the copy expired, whatever came after it";

  StepFor(2);
  Serve("fourth", "max-age=1");
  const auto headerless = Make("/a.txt");
  headerless->doCacheHeaderInfo = false;
  EXPECT_EQ(Fetch(headerless), "fourth");
  DownloadCache::Headers kept;
  DownloadCache::ReadHeaders(*Files::Read(data / "a_headerInfo.txt"), kept);
  EXPECT_THAT(kept, IsEmpty());
  StepFor(5);
  const auto later = Make("/a.txt");
  EXPECT_EQ(Fetch(later), "fourth") << "judged without headers, not by the third's";
  EXPECT_EQ(later->_pDownloadLocation(), LOCAL_PERSISTANT);
}

TEST_F(DownloadRequestTest, AHandlerMayRestartItAndClearingSilencesIt) {
  server.On("/b.txt", {.body = "second try"});
  const auto request = Make("/missing.txt");
  request->onFailCallback.Clear();
  request->onFailCallback.Add([&](DownloadRequest& failed) {
    failed.ClearDownload();
    failed.requestUrl(server.Url("/b.txt"));
    failed.download();
  });
  EXPECT_EQ(Fetch(request), "second try");

  request->download();
  EXPECT_TRUE(Scene::FindObject("Download [b.txt]"));
  request->ClearDownload();
  Step(10);
  EXPECT_THAT(outcomes, IsEmpty());
  EXPECT_THAT(Scene::Roots(), IsEmpty());
}

using HeaderList = std::vector<std::pair<std::string, std::string>>;

HeaderList Listed(const DownloadCache::Headers& headers) { return {headers.begin(), headers.end()}; }

TEST(DownloadCacheTest, HeaderFilesKeepTheirFormAndEveryValue) {
  using namespace DownloadCache;
  EXPECT_EQ(HeaderPathFor("/a.b/level1.assetbundle"), "/a.b/level1_headerInfo.txt");
  EXPECT_EQ(HeaderPathFor("/a.b/level1"), "/a.b/level1_headerInfo.txt");
  const DateTime stored = *DateTime::FromCalendar({2026, 12, 29, 4, 5, 6});
  EXPECT_EQ(
      WriteHeaders({{"DATE", "to\"day"}, {"AGE", "1\\"}}, stored),
      "{\r\n\t\"stored\":\"2026-12-29T04:05:06.0000000Z\",\r\n\t\"DATE\":\"to\\\"day\",\r\n\t\"AGE\":\"1\\\\\"\r\n}");
  EXPECT_EQ(WriteHeaders({}, stored), "{\r\n\t\"stored\":\"2026-12-29T04:05:06.0000000Z\"\r\n}");

  const HeaderList awkward = {{"ETAG", "\"abc\""}, {"X-WEAK", "W/\"x\""},   {"X-PATH", "C:\\dir\\"},    {"X-END", "\\"},
                              {"X-QUOTE", "\\\""}, {"X-ODD", "{a\tb}\r\n"}, {"X\"NAME", "\",\"A\":\""}, {"", "no name"},
                              {"X-EMPTY", ""}};
  Headers written;
  for (const auto& [name, value] : awkward) written[name] = value;
  Headers read{{"X-EMPTY", "kept"}};
  EXPECT_EQ(ReadHeaders(WriteHeaders(written, stored), read), stored);
  HeaderList expected = {{"X-EMPTY", "kept"}};
  expected.insert(expected.end(), awkward.begin(), awkward.end() - 1);
  EXPECT_EQ(Listed(read), expected);

  for (const char* cut : {"{\r\n\t\"stored\":\"2026-12-", "{\r\n\t\"stored\":\"soon\",\r\n\t\"DATE\":\"x\\"}) {
    Headers none;
    EXPECT_EQ(ReadHeaders(cut, none), std::nullopt) << cut;
    EXPECT_THAT(none, IsEmpty()) << cut;
  }
}

// Earlier builds escaped nothing, and their files read as they always did: a value ends at the next quote.
TEST(DownloadCacheTest, FilesOfEarlierBuildsReadAsBefore) {
  const std::pair<std::string, HeaderList> cases[] = {
      {"{\r\n\t\"STATUS\":\"HTTP/1.1 200 OK\",\r\n\t\"DATE\":\"today\"\r\n}", {{"DATE", "today"}}},
      {"{\r\n\t\"DATE\":\"today\",\r\n\t\"ETAG\":\"\"abc\"\",\r\n\t\"X-PATH\":\"C:\\dir\\\",\r\n\t\"CACHE-CONTROL\":"
       "\"max-age=60\"\r\n}",
       {{"DATE", "today"}, {"ETAG", ""}, {"X-PATH", "C:\\dir\\"}, {"CACHE-CONTROL", "max-age=60"}}},
      // A quote inside a value: what followed it was read awry, its CACHE-CONTROL lost, and so it still is.
      {"{\r\n\t\"X-SIZE\":\"5\" tall\",\r\n\t\"CACHE-CONTROL\":\"max-age=1\"\r\n}", {{"X-SIZE", "5"}, {",", ":"}}},
      {"{\r\n\t\"ODD\":\"{a\tb}\"\r\n}\"LONE\"", {{"ODD", "ab"}}},
      {"\r\n}", {}}};
  for (const auto& [file, headers] : cases) {
    DownloadCache::Headers read;
    EXPECT_EQ(DownloadCache::ReadHeaders(file, read), std::nullopt) << file;
    EXPECT_EQ(Listed(read), headers) << file;
  }
}

// An age runs up to the largest lifetime, across every length of number. One that is no plain number says nothing, and
// a list counts by its first member.
TEST(DownloadCacheTest, AnAgeIsNeverReadAsLessThanItSays) {
  const DateTime came = *DateTime::FromCalendar({2026, 12, 29, 4, 5, 6});
  const double most = 2147483648.0;
  const auto ageOf = [&](const std::string& text) {
    return came.SecondsSince(DownloadCache::AgeStart({{"AGE", text}}, came));
  };
  for (int digits = 1; digits <= 25; ++digits) {
    const std::string nines(digits, '9');
    EXPECT_EQ(ageOf(nines), std::min(std::stod(nines), most)) << nines;
  }
  EXPECT_EQ(ageOf("2147483647"), 2147483647.0);
  for (const char* unreadable : {"", "soon", "-5", "+5", "1e3", "0x10", "5.5", " , ", "\"5\""}) {
    EXPECT_EQ(ageOf(unreadable), 0) << unreadable;
  }
  const std::pair<const char*, double> lists[] = {
      {"5, 6", 5}, {"6,5", 6}, {", 7, 5", 7}, {"soon, 5", 0}, {"99999999999, 5", most}};
  for (const auto& [list, age] : lists) EXPECT_EQ(ageOf(list), age) << list;
  EXPECT_EQ(came.SecondsSince(DownloadCache::AgeStart({{"DATE", ToText(came.AddSeconds(-9))}, {"AGE", "soon"}}, came)),
            9)
      << "the DATE still counts";
}

TEST(DownloadCacheTest, TheLastDirectiveThatSaysAnythingDecides) {
  const std::pair<const char*, int> cases[] = {{"max-age=300, must-revalidate", 300},
                                               {"no-cache, max-age=5", 5},
                                               {"max-age=5, no-store", -1},
                                               {"max-age=0", -1},
                                               {"max-age=soon", -1},
                                               {"max-age=5, max-age", 5},
                                               {"private", -1},
                                               {"x-max-age=99999999", -1},
                                               {"max-age=60, x-max-age=99999999", 60},
                                               {"max-age=5, x-no-store, no-cache-ish", 5},
                                               {"MAX-AGE=300, Must-Revalidate", 300},
                                               {"max-age=\"300\"", 300},
                                               {"max-age=300, x-note=\"a, max-age=0, no-store\"", 300},
                                               {"x-note=\"a\\\", no-store\", max-age=300", 300},
                                               {"no-cache=\"Set-Cookie, X-A\", max-age=5", 5},
                                               {"max-age=5, no-cache=\"Set-Cookie\"", -1},
                                               {"max-age=+600", -1},
                                               {"max-age=60, max-age=+600", 60},
                                               {"max-age=60, max-age=-1", 60},
                                               {"max-age=60, max-age=6.5", 60},
                                               {"max-age=60, max-age= 600", 60},
                                               {"max-age=60, max-age=0x10", 60},
                                               {"max-age=60, max-age=\"\"", 60},
                                               {"max-age=60, max-age=0", -1},
                                               {" max-age=60 ,, ", 60}};
  for (const auto& [value, seconds] : cases) EXPECT_EQ(DownloadCache::LifetimeFrom(value), seconds) << value;
  // A count of seconds larger than the largest is the largest, across every length of number.
  for (int digits = 1; digits <= 25; ++digits) {
    const std::string nines(digits, '9');
    EXPECT_EQ(DownloadCache::LifetimeFrom("max-age=" + nines), std::min(std::stod(nines), 2147483647.0)) << nines;
  }
}

// Another process holds the cache's folder, and may be stopped for ever. No frame waits for it: a read fails once its
// time-out has passed, saying why, and a store gives the body to its owner without keeping it.
TEST_F(DownloadRequestTest, WhileAnotherProcessHoldsTheCacheARequestWaitsOnlyItsTimeOut) {
  Serve("first", "max-age=30");
  EXPECT_EQ(Fetch(Make("/a.txt")), "first");
  Serve("second", "max-age=30");
  const int other = open(data.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(flock(other, LOCK_EX), 0);
  const ScopeExit release([&] { close(other); });

  const auto reader = Make("/a.txt");
  reader->_requestTimeout = 0.5f;
  const float started = Time::RealNow();
  reader->download();
  ASSERT_TRUE(StepUntil([&] { return !outcomes.empty(); }, 5));
  EXPECT_NEAR(Time::RealNow() - started, 0.5f, 0.05f);
  EXPECT_EQ(std::exchange(outcomes, {}), std::vector<std::string>{"failed"});
  EXPECT_THAT(reader->_pErrorString().value_or(""), HasSubstr("The cache is busy"));

  const auto storer = Make<DownloadRequest_RemoteWCaching>("/a.txt");
  storer->_requestTimeout = 0.5f;
  EXPECT_EQ(Fetch(storer), "second");
  EXPECT_EQ(storer->_pCurrentStatus(), SUCCEEDED);
  EXPECT_THAT(TakeWarnings(), OneWith("the cache is busy"));
  EXPECT_EQ(Files::Read(data / "a.txt"), "first");
}

}  // namespace
