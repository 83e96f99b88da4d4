#include "platform/net/transfer.h"

#include "support/loopback_server.h"
#include "support/run_test.h"

namespace {

using Reply = LoopbackServer::Reply;

class TransferTest : public RunTest {
 protected:
  std::shared_ptr<Transfer> Fetch(TransferRequest request) {
    const auto transfer = Transfer::Start(std::move(request));
    EXPECT_FALSE(transfer->IsDone());
    EXPECT_TRUE(WaitUntil([&] { return transfer->IsDone(); }));
    return transfer;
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
  server.On("/short", Reply{.body = "0123456789", .ending = Reply::Ending::CUT_SHORT});
  server.On("/to-file", Reply{.status = 302, .headers = {{"Location", "file://" + data / "secret"}}});
  server.On("/loop", Reply{.status = 302, .headers = {{"Location", "/loop"}}});
  server.On("/fine", Reply{.body = "fine"});
  const TransferRequest requests[] = {
      {server.Url("/missing")}, {server.Url("/short")}, {server.Url("/to-file")},
      {server.Url("/loop")},    {"ftp://127.0.0.1/x"},  {""},
      {data / "missing"},       {data.Path()},          {server.Url("/fine"), {}, {{"A", "b\r\nInjected: c"}}}};
  for (const TransferRequest& request : requests) {
    const auto transfer = Fetch(request);
    EXPECT_TRUE(transfer->Problem()) << request.url;
    EXPECT_NE(transfer->Bytes(), "local");
  }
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
