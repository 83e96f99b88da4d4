#include "platform/net/transfer.h"

#include <chrono>
#include <span>

#include "platform/text/format.h"
#include "support/loopback_server.h"
#include "support/raw_server.h"
#include "support/run_test.h"

namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::Optional;
using Reply = LoopbackServer::Reply;
using namespace std::chrono_literals;

class TransferTest : public RunTest {
 protected:
  std::shared_ptr<Transfer> Fetch(TransferRequest request) {
    const auto transfer = Transfer::Start(std::move(request));
    EXPECT_FALSE(transfer->IsDone());
    EXPECT_TRUE(WaitUntil([&] { return transfer->IsDone(); }));
    return transfer;
  }

  // Each head is followed by the body "abcde". Without a problem, the reply must be taken whole.
  void ExpectProblems(std::span<const std::pair<std::string, std::string>> cases) {
    for (const auto& [head, problem] : cases) {
      const std::string start = head.substr(0, 60);
      const RawServer raw("HTTP/1.1 200 OK\r\n" + head + "\r\n\r\nabcde");
      const auto transfer = Fetch({raw.Url("/")});
      if (problem.empty()) {
        EXPECT_EQ(transfer->Problem(), std::nullopt) << start;
        EXPECT_EQ(transfer->Bytes(), "abcde") << start;
      } else {
        EXPECT_THAT(transfer->Problem().value_or(""), HasSubstr(problem)) << start;
        EXPECT_EQ(transfer->Bytes(), "") << start << ": refused before its body";
      }
    }
  }

  LoopbackServer server;
};

TEST_F(TransferTest, PostsAFormWithHeadersAndReportsOnlyTheLastResponse) {
  server.On("/old", Reply{.status = 307, .headers = {{"Location", "/new"}, {"X-Old", "1"}}});
  server.On("/new", Reply{.body = "\xEF\xBB\xBFhello", .headers = {{"Cache-Control", "max-age=5"}}});
  const auto transfer = Fetch({server.Url("/old"), {{"a b", "1&2=é"}}, {{"X-Token", "t"}}});

  EXPECT_EQ(transfer->Problem(), std::nullopt);
  EXPECT_EQ(transfer->BodyText(), "hello");
  EXPECT_EQ(*transfer->ResponseHeaders().Find("CACHE-CONTROL"), "max-age=5");
  EXPECT_FALSE(transfer->ResponseHeaders().Contains("X-OLD"));
  EXPECT_FALSE(transfer->ResponseHeaders().Contains("STATUS")) << "the status line is no header";
  EXPECT_EQ(transfer->Status(), 200);
  const LoopbackServer::Request request = server.Requests().back();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.fields.at("a b"), "1&2=é");
  EXPECT_EQ(request.headers.at("X-Token"), "t");
}

TEST_F(TransferTest, ReadsLocalFilesInEveryForm) {
  data.Write("a file", "local");
  for (const char* prefix : {"", "file://", "jar:file://"})
    EXPECT_EQ(Fetch({prefix + data / "a file"})->Bytes(), "local");
}

TEST_F(TransferTest, FailsOnErrorsShortBodiesAndForbiddenAddresses) {
  data.Write("secret", "local");
  data.Write("huge", "local");
  std::filesystem::resize_file(data / "huge", Transfer::MOST_BYTES + 1);  // sparse, so it costs no disk
  server.On("/short", Reply{.body = "0123456789", .ending = Reply::Ending::CUT_SHORT});
  server.On("/to-file", Reply{.status = 302, .headers = {{"Location", "file://" + data / "secret"}}});
  server.On("/loop", Reply{.status = 302, .headers = {{"Location", "/loop"}}});
  server.On("/fine", Reply{.body = "fine"});
  const TransferRequest requests[] = {
      {server.Url("/missing")}, {server.Url("/short")}, {server.Url("/to-file")},
      {server.Url("/loop")},    {"ftp://127.0.0.1/x"},  {""},
      {data / "missing"},       {data.Path()},          {server.Url("/fine"), {}, {{"A", "b\r\nInjected: c"}}},
      {data / "huge"}};
  for (const TransferRequest& request : requests) {
    const auto transfer = Fetch(request);
    EXPECT_TRUE(transfer->Problem()) << request.url;
    EXPECT_NE(transfer->Bytes(), "local");
  }
}

// A length that is no plain decimal number is no length, and the back end would read such a body to the end of the
// line, had it read the number at all.
TEST_F(TransferTest, RefusesRepliesThatAreTooLargeOrGiveTwoLengthsOrNoNumber) {
  const std::string huge = ToText(Transfer::MOST_BYTES + 1);
  std::vector<std::pair<std::string, std::string>> cases = {
      {"Content-Length: " + huge, "announces " + huge + " bytes"},
      {"Content-Length: 4\r\nContent-Length: 5", "two different lengths"},
      {"Content-Length: 5, 4", "two different lengths"},
      {"Content-Length: 5\r\nContent-Length: 5", ""},
      {"Content-Length: 5, 5", ""},
      {"Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0", "longer than the 3 bytes"},
      {"Content-Length: +5", "[+5] is no number of bytes"},
      {"Content-Length: 5,", "[5,] is no number of bytes"},
      {"Content-Length: 5\r\nContent-Length: 5x", "[5x] is no number of bytes"},
      {"Content-Length: 0x5", "no number of bytes"},
      {"Content-Length: -1", "Invalid Content-Length"},
      {"Content-Length: abc", "Invalid Content-Length"},
  };
  // Across the end of 64 bits: 19 nines fit, 20 do not.
  for (int digits = 10; digits <= 25; ++digits) {
    const std::string nines(digits, '9');
    cases.emplace_back("Content-Length: " + nines,
                       digits <= 19 ? "announces " + nines + " bytes" : "[" + nines + "] is no number of bytes");
  }
  cases.emplace_back("Content-Length: 18446744073709551615", "announces 18446744073709551615 bytes");
  cases.emplace_back("Content-Length: 18446744073709551616", "is no number of bytes");
  ExpectProblems(cases);
}

// However a head is too large, by its count of headers, its bytes or one line alone, the transfer says why.
TEST_F(TransferTest, RefusesHeadsOfTooManyHeadersOrBytes) {
  const auto headers = [](int count, size_t length) {
    std::string head;
    for (int i = 0; i < count; ++i) head += Format("X-{}: {}\r\n", i, std::string(length, 'v'));
    return head + "Content-Length: 5";
  };
  const std::pair<std::string, std::string> cases[] = {
      {headers(1500, 1), "too many headers"},
      {headers(500, 2000), Format("head is larger than {} bytes", Transfer::MOST_HEAD_BYTES)},
      {headers(1, 80 << 10), "head is larger than"},
      {headers(1, 1 << 20), "line of the reply's head is longer than"},
      {headers(30, 2000), ""},
  };
  ExpectProblems(cases);
}

// A trailer shares the room of the head. The back end holds each of its lines whole in far less room than a line of a
// head, and a reply whose trailer does not fit is refused in words that name it: never taken whole.
TEST_F(TransferTest, TakesATrailerWholeOrRefusesItByName) {
  const auto trailer = [](int count, size_t length) {
    std::string lines;
    for (int i = 0; i < count; ++i) lines += Format("X-{}: {}\r\n", i, std::string(length, 't'));
    return "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n0\r\n" + lines + "\r\n";
  };
  const std::string tooLong = "A line of the reply's trailer is longer than";
  const std::string tooLarge =
      Format("The reply's head and its trailer are larger than {} bytes", Transfer::MOST_HEAD_BYTES);
  const std::pair<std::string, std::string> cases[] = {
      {trailer(1, 1000), ""},        {trailer(15, 3000), ""},       {trailer(1, 4096), tooLong},
      {trailer(1, 70'000), tooLong}, {trailer(30, 3000), tooLarge},
  };
  RawServer raw("");
  for (const auto& [reply, problem] : cases) {
    raw.Answer(reply);
    const auto transfer = Fetch({raw.Url("/")});
    const std::string start = reply.substr(0, 80);
    if (problem.empty()) {
      EXPECT_EQ(transfer->Problem(), std::nullopt) << start;
      EXPECT_EQ(transfer->WhyNotToKeep(), std::nullopt) << start;
      EXPECT_EQ(transfer->Bytes(), "abcde") << start;
      EXPECT_FALSE(transfer->ResponseHeaders().Contains("X-0")) << start;
    } else {
      EXPECT_THAT(transfer->Problem().value_or(""), HasSubstr(problem)) << start;
      EXPECT_TRUE(transfer->WhyNotToKeep()) << start;
    }
  }
}

// The back end takes a reply that ends inside its head for a whole one, and says so itself of a body cut short. A body
// that gives neither a length nor chunks ends where its connection closes in order, and a reset says that it was cut.
TEST_F(TransferTest, TakesOnlyAWholeReply) {
  using enum RawServer::Ending;
  const std::string chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  const std::string head = "The reply ended before its head did";
  const std::string body = "The reply ended before its body did";
  const std::string reset = "Connection reset by peer";
  struct Case {
    std::string reply;
    RawServer::Ending ending;
    std::string problem;
  };
  const Case cutShort[] = {
      {"HTTP/1.1 200 OK\r\n", CLOSED, head},
      {"HTTP/1.1 200 OK\r\nX-Slow: aaa", CLOSED, head},
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n", CLOSED, head},
      {"HTTP/1.1 200 OK", CLOSED, ""},  // no status line at all, as the back end says
      {"", CLOSED, ""},
      {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcde", CLOSED, body},
      {chunked + "5\r\nabcde\r\n", CLOSED, body},
      {chunked + "5\r\nabc", CLOSED, body},
      {chunked + "5\r\nabcde\r\n0\r\n", CLOSED, body},
      {"HTTP/1.1 200 OK\r\n\r\nabcde", RESET, reset},
      {"HTTP/1.0 200 OK\r\nX-Length: 10\r\n\r\nabcde", RESET, reset},
      {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcde", RESET, reset},
      {chunked + "5\r\nabcde\r\n", RESET, reset},
  };
  RawServer raw("");
  for (const auto& [reply, ending, problem] : cutShort) {
    raw.Answer(reply, ending);
    const auto transfer = Fetch({raw.Url("/")});
    ASSERT_TRUE(transfer->Problem()) << reply;
    EXPECT_THAT(*transfer->Problem(), HasSubstr(problem)) << reply;
    EXPECT_FALSE(transfer->HasTimedOut()) << reply;
    EXPECT_TRUE(transfer->WhyNotToKeep()) << reply;
  }
  const std::pair<std::string, std::string> whole[] = {{chunked + "5\r\nabcde\r\n0\r\n\r\n", "abcde"},
                                                       {chunked + "5\r\nabcde\r\n0\r\nX-Sum: 1\r\n\r\n", "abcde"},
                                                       {"HTTP/1.1 200 OK\r\n\r\nabcde", "abcde"},
                                                       {"HTTP/1.0 200 OK\r\n\r\n", ""},
                                                       {"HTTP/1.1 204 No Content\r\nContent-Length: 5\r\n\r\n", ""}};
  for (const auto& [reply, body] : whole) {
    raw.Answer(reply);
    const auto transfer = Fetch({raw.Url("/")});
    EXPECT_EQ(transfer->Problem(), std::nullopt) << reply;
    EXPECT_EQ(transfer->Bytes(), body) << reply;
  }
}

// The transfer takes each of these whole, but only a 200 whose body is as it was and ends where it says may replace a
// copy that is kept.
TEST_F(TransferTest, OnlyAWholeTwoHundredInNoCodingMayBeKept) {
  const std::string abc = "Content-Length: 3\r\n\r\nabc";
  const std::pair<std::string, std::string> cases[] = {
      {"HTTP/1.1 200 OK\r\n" + abc, ""},
      {"HTTP/1.0 200 OK\r\n" + abc, ""},
      {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n", ""},
      {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n" + abc, ""},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: identity\r\n" + abc, ""},
      {"HTTP/1.1 200 OK\r\n\r\nabc", ""},
      {"HTTP/1.0 200 OK\r\n\r\nabc", ""},
      {"HTTP/1.1 304 Not Modified\r\nCache-Control: max-age=600\r\n\r\n", "The reply is a 304, not the asset"},
      {"HTTP/1.1 204 No Content\r\n\r\n", "The reply is a 204, not the asset"},
      {"HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-2/1000\r\n" + abc, "The reply is a 206"},
      {"HTTP/1.1 302 Found\r\n" + abc, "The reply is a 302"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: deflate\r\n" + abc, "the content coding [deflate], which was not asked"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: GZIP\r\nContent-Encoding: identity\r\n" + abc, "coding [gzip]"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: identity, br\r\n" + abc, "coding [br]"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding:\r\n gzip\r\n" + abc, "coding [gzip]"},
      {"HTTP/1.1 200 OK\r\nContent-Encoding: identity,\r\n\t br\r\nContent-Encoding: identity\r\n" + abc,
       "coding [br]"},
  };
  RawServer raw("");
  for (const auto& [reply, reason] : cases) {
    raw.Answer(reply);
    const auto transfer = Fetch({raw.Url("/")});
    EXPECT_EQ(transfer->Problem(), std::nullopt) << reply;
    const std::optional<std::string> why = transfer->WhyNotToKeep();
    EXPECT_EQ(why.has_value(), !reason.empty()) << reply;
    EXPECT_THAT(why.value_or(""), HasSubstr(reason)) << reply;
  }
  for (int status = 200; status < 400; ++status) {
    raw.Answer(Format("HTTP/1.1 {} Any\r\n{}", status, abc));
    const auto transfer = Fetch({raw.Url("/")});
    EXPECT_EQ(transfer->Status(), status);
    EXPECT_EQ(transfer->WhyNotToKeep().has_value(), status != 200) << status;
  }
  data.Write("a file", "");
  EXPECT_EQ(Fetch({data / "a file"})->WhyNotToKeep(), std::nullopt);
  EXPECT_THAT(Fetch({data / "missing"})->WhyNotToKeep(), Optional(HasSubstr("Cannot read")));
}

// A chunked body may be followed by fields, which the back end hands on as it does the head's, and a line of a head
// may look like a status line: neither is taken for the head of a response. Only a redirect or an interim response is
// followed by another head.
TEST_F(TransferTest, OnlyTheHeadOfTheLastResponseCounts) {
  server.On("/new", Reply{.body = "hello", .headers = {{"X-New", "1"}}});
  const std::string chunks = "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n0\r\n";
  const std::string trailer = "HTTP/1.1: 200 OK\r\nCache-Control: max-age=99999999\r\nX-Trailer: 1\r\n\r\n";
  struct Case {
    std::string reply;
    int status;
    std::string body;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"HTTP/1.1 206 Partial\r\n" + chunks + trailer, 206, "abc", {"TRANSFER-ENCODING"}},
      {"HTTP/1.1 100 Continue\r\nX-Old: 1\r\n\r\nHTTP/1.1 200 OK\r\n" + chunks + "\r\n",
       200,
       "abc",
       {"TRANSFER-ENCODING"}},
      {"HTTP/1.1 200 OK\r\nCache-Control: no-store\r\n" + chunks + trailer,
       200,
       "abc",
       {"CACHE-CONTROL", "TRANSFER-ENCODING"}},
      {"HTTP/1.1 206 Partial\r\nHTTP/1.1: 200 OK\r\nContent-Length: 3\r\n\r\nabc",
       206,
       "abc",
       {"HTTP/1.1", "CONTENT-LENGTH"}},
      {"HTTP/1.1 302 Found\r\nLocation: " + server.Url("/new") + "\r\nX-Old: 1\r\n" + chunks + trailer,
       200,
       "hello",
       {"CONTENT-LENGTH", "CONTENT-TYPE", "X-NEW"}},
  };
  RawServer raw("");
  for (const Case& each : cases) {
    raw.Answer(each.reply);
    const auto transfer = Fetch({raw.Url("/")});
    EXPECT_EQ(transfer->Problem(), std::nullopt) << each.reply;
    EXPECT_EQ(transfer->Status(), each.status) << each.reply;
    EXPECT_EQ(transfer->Bytes(), each.body) << each.reply;
    std::vector<std::string> names;
    for (const auto& [name, value] : transfer->ResponseHeaders()) names.push_back(name);
    EXPECT_THAT(names, IsSupersetOf(each.names)) << each.reply;
    EXPECT_THAT(names, Not(AnyOf(Contains("X-TRAILER"), Contains("X-OLD")))) << each.reply;
    if (const std::string* lifetime = transfer->ResponseHeaders().Find("CACHE-CONTROL")) {
      EXPECT_EQ(*lifetime, "no-store") << each.reply;
    }
  }
}

// A field folded over lines is one line, joined by a space, and the lines of one name are one list, joined by commas,
// whatever the case of the name. The length and the transfer coding frame the body as the back end read them, which it
// did without folding them, so a reply that folds either is refused, and so is one whose first line after the status
// line starts with white space, which continues no field.
TEST_F(TransferTest, ReadsTheFieldsOfAHeadAsTheyWereMeant) {
  using Fields = std::vector<std::pair<std::string, std::string>>;
  const std::pair<std::string, Fields> cases[] = {
      {"Cache-Control: max-age=600\r\nCache-Control: public", {{"CACHE-CONTROL", "max-age=600, public"}}},
      {"cache-control: no-store\r\nX-A: 1\r\nCACHE-Control: max-age=5",
       {{"CACHE-CONTROL", "no-store, max-age=5"}, {"X-A", "1"}}},
      {"Cache-Control:\r\nCache-Control: max-age=5\r\nCache-Control:", {{"CACHE-CONTROL", "max-age=5"}}},
      {"Content-Encoding:\r\n gzip", {{"CONTENT-ENCODING", "gzip"}}},
      {"X-Note: a  \r\n\t b\r\n \r\n  c\r\nX-B: 2", {{"X-NOTE", "a   b  c"}, {"X-B", "2"}}},
      {"Set-Cookie: a=1\r\nSet-Cookie: b=2", {{"SET-COOKIE", "b=2"}}},
      {"Content-Length: 5\r\nContent-Length: 5", {{"CONTENT-LENGTH", "5, 5"}}},
  };
  RawServer raw("");
  for (const auto& [head, fields] : cases) {
    raw.Answer("HTTP/1.1 200 OK\r\n" + head + "\r\n\r\nabcde");
    const auto transfer = Fetch({raw.Url("/")});
    EXPECT_EQ(transfer->Problem(), std::nullopt) << head;
    EXPECT_EQ(transfer->Bytes(), "abcde") << head;
    EXPECT_EQ(Fields(transfer->ResponseHeaders().begin(), transfer->ResponseHeaders().end()), fields) << head;
  }

  const std::pair<std::string, std::string> refused[] = {
      {"Content-Length: 5\r\n 5", "The reply's CONTENT-LENGTH is folded over lines"},
      {"Transfer-Encoding:\r\n chunked", "The reply's TRANSFER-ENCODING is folded over lines"},
      {"X-A: 1\r\nTransfer-Encoding: gzip,\r\n chunked", "TRANSFER-ENCODING is folded"},
      {"X-Note :  a ", "The reply's field [X-Note] has white space before its colon"},
      {" X-First: 1", "The reply's head has a line that starts with white space before its first field"},
      {"\tX-First: 1\r\nX-B: 2", "a line that starts with white space before its first field"},
      {" \tContent-Length: 5", "a line that starts with white space before its first field"},
  };
  ExpectProblems(refused);
  // The back end refuses this itself, in words of its own.
  raw.Answer("HTTP/1.1 200 OK\r\nContent-Length:\r\n\t5\r\n\r\nabcde");
  const auto transfer = Fetch({raw.Url("/")});
  EXPECT_TRUE(transfer->Problem());
  EXPECT_EQ(transfer->Bytes(), "");
}

// Where the back end and the head's reader could frame a body apart, the reply is refused, and nothing of it is kept:
// a field with white space before its colon, which the back end does not know, and chunks in layers, of which the back
// end takes off only one.
TEST_F(TransferTest, RefusesAHeadThatTwoReadersWouldFrameApart) {
  const auto chunk = [](const std::string& bytes) { return Format("{:x}\r\n{}\r\n", bytes.size(), bytes); };
  const std::string chunks = chunk("WORLD") + "0\r\n\r\n";
  const std::string twice = chunk(chunks) + "0\r\n\r\n";
  const std::pair<std::string, std::string> cases[] = {
      {"Transfer-Encoding : chunked\r\n\r\n" + chunks, "field [Transfer-Encoding] has white space before its colon"},
      {"Transfer-Encoding\t: chunked\r\n\r\n" + chunks, "field [Transfer-Encoding] has white space"},
      {"Transfer-Encoding : gzip, chunked\r\n\r\n" + chunks, "field [Transfer-Encoding] has white space"},
      {"Content-Length : 3\r\n\r\nWORLD", "field [Content-Length] has white space"},
      {"X-Note  : a\r\nContent-Length: 5\r\n\r\nWORLD", "field [X-Note] has white space"},
      {"Transfer-Encoding: chunked, chunked\r\n\r\n" + twice, "The reply's body is chunked twice"},
      {"Transfer-Encoding: chunked\r\nTransfer-Encoding: Chunked\r\n\r\n" + twice, "chunked twice"},
      {"Transfer-Encoding: chunked, gzip\r\n\r\n" + chunks, "chunked before another coding"},
  };
  RawServer raw("");
  for (const auto& [reply, problem] : cases) {
    raw.Answer("HTTP/1.1 200 OK\r\n" + reply);
    const auto transfer = Fetch({raw.Url("/")});
    EXPECT_THAT(transfer->Problem().value_or(""), HasSubstr(problem)) << reply;
    EXPECT_THAT(transfer->WhyNotToKeep().value_or(""), HasSubstr(problem)) << reply;
    EXPECT_EQ(transfer->Bytes(), "") << reply << ": refused before its body";
  }
  for (const char* codings : {"chunked", "Identity, CHUNKED"}) {
    raw.Answer(Format("HTTP/1.1 200 OK\r\nTransfer-Encoding: {}\r\n\r\n{}", codings, chunks));
    const auto transfer = Fetch({raw.Url("/")});
    EXPECT_EQ(transfer->WhyNotToKeep(), std::nullopt) << codings;
    EXPECT_EQ(transfer->Bytes(), "WORLD") << codings;
  }
}

// A trickle of body or of head, and silence, fail by the window of the least rate, a line of a head that has begun and
// stalls too; a slow line that keeps it does not, nor does a head whose one line takes longer than the window to come
// at twice the least rate, also after a redirect to another server, or at the least rate itself. Its bytes count as
// they arrive, for the least rate and for whoever watches the progress.
TEST_F(TransferTest, ARemoteTransferKeepsTheLeastRate) {
  // A window of two seconds leaves a loaded machine room to fall behind for a while without failing the slow line.
  Transfer::SetLimits({.leastRate = 100, .rateWindow = 2});
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
  const RawServer trickle(head, "x", 500ms);
  const RawServer headTrickle("HTTP/1.1 200 OK\r\n", "X: a\r\n", 100ms);  // 60 bytes a second
  const RawServer stalledHead("HTTP/1.1 200 OK\r\nX-Long: aaaa", "a", 1h);
  server.On("/silent", Reply{.body = "ab", .ending = Reply::Ending::STALLED});
  const RawServer slowLine(head, std::string(50, 'x'), 100ms);  // 500 bytes a second
  RawServer slowHead("HTTP/1.1 200 OK\r\nX-Long: " + std::string(600, 'a') + "\r\nContent-Length: 5\r\n\r\nabcde");
  slowHead.Pace(20, 100ms);  // 200 bytes a second, for more than three seconds
  server.On("/hop", Reply{.status = 302, .headers = {{"Location", slowHead.Url("/")}}});
  // At exactly the least rate, 200 bytes in each window, in pieces that each come a moment later than it, as a server
  // that sleeps between them sends them.
  const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nX-Long: ";
  RawServer atTheRate(reply + std::string(400 - reply.size() - 9, 'a') + "\r\n\r\nabcde");
  atTheRate.Pace(50, 500ms);
  const std::string urls[] = {trickle.Url("/"),  headTrickle.Url("/"), stalledHead.Url("/"), server.Url("/silent"),
                              slowLine.Url("/"), slowHead.Url("/"),    server.Url("/hop"),   atTheRate.Url("/")};
  const size_t failing = 4;
  const size_t slowHeads = 3;  // at the end
  std::vector<std::shared_ptr<Transfer>> transfers;
  for (const std::string& url : urls) transfers.push_back(Transfer::Start({url}));

  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  std::vector<double> seconds(transfers.size());
  std::vector<size_t> headBytes(transfers.size());
  std::vector<Clock::time_point> headMoved(transfers.size(), start);
  std::vector<Clock::duration> headStill(transfers.size());
  ASSERT_TRUE(WaitUntil([&] {
    for (size_t i = 0; i < transfers.size(); ++i) {
      if (!seconds[i] && transfers[i]->IsDone())
        seconds[i] = std::chrono::duration<double>(Clock::now() - start).count();
      if (i < transfers.size() - slowHeads || transfers[i]->IsDone()) continue;
      if (transfers[i]->ReceivedBytes() != std::exchange(headBytes[i], transfers[i]->ReceivedBytes()))
        headMoved[i] = Clock::now();
      headStill[i] = std::max(headStill[i], Clock::now() - headMoved[i]);
    }
    return std::ranges::all_of(transfers, &Transfer::IsDone);
  }));
  for (size_t i = 0; i < failing; ++i) {
    EXPECT_TRUE(transfers[i]->HasTimedOut()) << urls[i];
    EXPECT_EQ(transfers[i]->Problem(), "Less than 100 bytes a second came for 2 seconds") << urls[i];
    EXPECT_LT(seconds[i], 4.5) << urls[i];
  }
  EXPECT_EQ(transfers[failing]->Problem(), std::nullopt);
  EXPECT_EQ(transfers[failing]->Bytes(), std::string(1000, 'x'));
  for (size_t i = transfers.size() - slowHeads; i < transfers.size(); ++i) {
    EXPECT_EQ(transfers[i]->Problem(), std::nullopt) << urls[i];
    EXPECT_EQ(transfers[i]->Bytes(), "abcde") << urls[i];
    EXPECT_GT(seconds[i], 3) << urls[i];
    // A request restarts a transfer whose bytes stand still for 2.5 seconds.
    EXPECT_LT(std::chrono::duration<double>(headStill[i]).count(), 1)
        << urls[i] << ": the head's bytes counted as they came";
  }
}

TEST_F(TransferTest, ABodyOfAStatedLengthTakesNoMoreRoomThanThat) {
  const std::string body(1'000'003, 'b');
  server.On("/large", Reply{.body = body});
  const auto transfer = Fetch({server.Url("/large")});
  EXPECT_EQ(transfer->Bytes(), body);
  EXPECT_EQ(transfer->Bytes().capacity(), body.size());
}

TEST_F(TransferTest, FramesGoOnDuringAStallAndProgressMovesWithOrWithoutALength) {
  std::vector<std::shared_ptr<Transfer>> transfers;
  for (const bool statesLength : {true, false}) {
    server.On("/slow", Reply{.body = "0123456789", .ending = Reply::Ending::STALLED, .statesLength = statesLength});
    const auto transfer = transfers.emplace_back(Transfer::Start({server.Url("/slow")}));
    ASSERT_TRUE(WaitUntil([&] { return transfer->Progress() > 0; }));
    Step(10);
    EXPECT_FALSE(transfer->IsDone());
  }
  EXPECT_EQ(transfers[0]->Progress(), 0.5f);
  transfers[0].reset();  // aborts it
  server.Release();
  ASSERT_TRUE(WaitUntil([&] { return transfers[1]->IsDone(); }));
  EXPECT_EQ(transfers[1]->Bytes(), "0123456789");
}

}  // namespace
