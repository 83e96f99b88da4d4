/*
 * Drives a download manager against a loopback server by calling Update until enough callbacks
 * have run. Callbacks append to one shared list, so its order and length show when each result
 * came and that none came twice. The tests cover queue order, cancellation and failure.
 */
#include "online/downloads/download_manager.h"

#include "platform/render/texture.h"
#include "support/loopback_server.h"
#include "support/run_test.h"

using namespace testing;

namespace {

class DownloadManagerTest : public RunTest {
 protected:
  DownloadManager::DResultCallback Record() {
    // A result without text is recorded as "none", so it still counts as an arrival.
    return [this](DownloadManager::IDownloadResult& result) { results.push_back(result._pText().value_or("none")); };
  }

  bool UpdateUntilResults(size_t count) {
    return WaitUntil([&] {
      manager.Update();
      // At least, not exactly, since one Update may deliver several results.
      return results.size() >= count;
    });
  }

  LoopbackServer server;
  DownloadManager manager;
  std::vector<std::string> results;
};

TEST_F(DownloadManagerTest, QueuedDownloadsWaitUntilNothingRuns) {
  server.On("/slow", {.body = "slow", .ending = LoopbackServer::Reply::Ending::STALLED});
  for (const std::string name : {"quick", "one", "two"}) server.On("/" + name, {.body = name});
  EXPECT_EQ(manager.QueueDownload(server.Url("/one"), Record()), 1);
  EXPECT_EQ(manager.QueueDownload(server.Url("/two"), Record()), 2);
  manager.BeginDownload(server.Url("/slow"), Record());
  manager.BeginDownload(server.Url("/quick"), Record());

  ASSERT_TRUE(UpdateUntilResults(1));
  // One more Update gives the queue a chance to start "one" too early, while "slow" is still
  // stalled.
  manager.Update();
  EXPECT_TRUE(manager.FindDownload(1)->_pIsQueued());
  server.Release();
  ASSERT_TRUE(UpdateUntilResults(3));
  // "one" has just finished as the third result, and "two" must not have started alongside it.
  EXPECT_TRUE(manager.FindDownload(2)->_pIsQueued());
  ASSERT_TRUE(UpdateUntilResults(4));
  EXPECT_THAT(results, ElementsAre("quick", "slow", "one", "two"));
}

TEST_F(DownloadManagerTest, AResultComesAtMostOnce) {
  const int id = manager.QueueDownload(server.Url("/never"), [&](DownloadManager::IDownloadResult& result) {
    Record()(result);
    // Cancelling from inside the callback checks that re-entry brings no second result.
    manager.CancelDownload(DownloadManager::VALID_DOWNLOAD_ID_START);
  });
  // Keeps hold of the item so that it can still be ended after its cancellation.
  const auto item = manager.FindDownload(id);
  manager.CancelDownload(id);
  manager.EndDownload(item);
  manager.CancelDownload(DownloadManager::INVALID_DOWNLOAD_ID);
  manager.QueueDownload(server.Url("/silent"), Record(), [](auto& progress) { progress.Cancel(); });
  manager.Update();
  manager.Update();
  EXPECT_THAT(results, ElementsAre("none"));
  EXPECT_EQ(manager.FindDownload(DownloadManager::INVALID_DOWNLOAD_ID), nullptr);
}

TEST_F(DownloadManagerTest, AFailureGivesTheOrdinaryResultWhichMayQueueMore) {
  server.On("/picture", {.body = Texture(3, 2).EncodePng()});
  manager.BeginDownload(server.Url("/missing"), [&](DownloadManager::IDownloadResult& failed) {
    EXPECT_EQ(failed._pTexture(), nullptr);
    manager.QueueDownload(server.Url("/picture"),
                          [&](auto& result) { results.push_back(ToText(result._pTexture()->Width())); });
  });
  // The failure callback records nothing, so the one result awaited is the picture's width, 3.
  ASSERT_TRUE(UpdateUntilResults(1));
  EXPECT_THAT(results, ElementsAre("3"));
  EXPECT_THAT(TakeErrors(), OneWith("[DownloadManager] Error: HTTP status 404"));
}

}  // namespace
