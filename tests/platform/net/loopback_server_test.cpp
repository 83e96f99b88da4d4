#include "support/loopback_server.h"

#include "platform/net/transfer.h"
#include "support/run_test.h"

namespace {

// The server that the tests of transfers and of everything above them talk to, and that a fuzzer keeps for hours.
class LoopbackServerTest : public RunTest {
 protected:
  LoopbackServer server;
};

TEST_F(LoopbackServerTest, KeepsOnlyTheLatestRequests) {
  server.On("/", {.body = "ok"});
  const size_t sent = LoopbackServer::KEPT_REQUESTS + 30;
  for (size_t i = 0; i < sent; ++i) {
    const auto transfer = Transfer::Start({server.Url("/?i=" + std::to_string(i))});
    ASSERT_TRUE(WaitUntil([&] { return transfer->IsDone(); }));
    ASSERT_EQ(transfer->BodyText(), "ok");
  }

  const std::vector<LoopbackServer::Request> requests = server.Requests();
  ASSERT_EQ(requests.size(), LoopbackServer::KEPT_REQUESTS);
  EXPECT_EQ(requests.front().fields.at("i"), std::to_string(sent - LoopbackServer::KEPT_REQUESTS));
  EXPECT_EQ(requests.back().fields.at("i"), std::to_string(sent - 1));
}

}  // namespace
