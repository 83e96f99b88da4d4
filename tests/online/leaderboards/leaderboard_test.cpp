/*
 * Checks which leaderboard requests are answered from stored rows, which go to the database, and
 * what a reply does to rows already stored. A test serves rows, asks through Range or Around, and
 * compares the returned user ids as one string. Changing the type field redirects Board, Range and
 * Around to another database.
 */
#include "online/database/database_fixture.h"
#include "online/leaderboards/leaderboard_facade.h"
#include "platform/gui/gui.h"
#include "platform/text/text.h"
#include "platform/time/clock.h"

namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Its answers end in " (at once)" when they came inside the call.
class LeaderboardTest : public DatabaseFixture {
 protected:
  LeaderboardTest() {
    Serve("");
    LoadScene(R"([{"name": "Boards", "components": {"LeaderboardFacade": {
        "leaderboards": [{"leaderboardName": "Ten", "isFriendsOnlyLeaderboard": true}]}}}])");
    StartKnown(Remote() + "," + LOCAL);
  }

  static LeaderboardFacade& Facade() { return *LeaderboardFacade::Instance(); }
  Leaderboard& Board() { return Facade().getLeaderboard(type, "Ten", false); }

  // "a:1 b:2" puts user a first and b second.
  void ServeRows(std::string_view rows) {
    // For example, "a:1 b:2" becomes "deviceId=a#position=1|deviceId=b#position=2".
    Serve("deviceId=" + Text::Replace(Text::Replace(rows, ":", "#position="), " ", "|deviceId="));
  }
  void SkipSeconds(int seconds) {
    Clock::Current().SetManualDate(DateTime::UtcNow().AddSeconds(seconds));
    Step();
  }

  LeaderboardCallback OnRows() {
    return [this](const LeaderboardEntries& rows) { answers.push_back(Ids(rows)); };
  }
  DatabaseCallback OnFail() {
    return [this](DownloadRequest*) { answers.push_back("failed"); };
  }
  std::string Answer() {
    // Read before waiting, because afterwards answers is filled in either case.
    const bool isImmediate = !answers.empty();
    EXPECT_TRUE(WaitUntil([&] { return !answers.empty(); }));
    EXPECT_THAT(Board()._requestsInProgress, IsEmpty());
    return Text::Join(std::exchange(answers, {}), ", ") + (isImmediate ? " (at once)" : "");
  }
  std::string Range(int start, int length) {
    Facade().getPositions(type, "Ten", start, length, false, OnRows(), OnFail());
    return Answer();
  }
  std::string Around(const std::string& id, int length) {
    Facade().getPosition(type, "Ten", id, length, false, OnRows(), OnFail());
    return Answer();
  }

  DatabaseType type = DatabaseType::VELTO;
  std::vector<std::string> answers;
};

TEST_F(LeaderboardTest, TheCacheAnswersWhileItIsCompleteAndFresh) {
  ServeRows("c:7 a:6 b:7 d:8 e:9");
  // Length counts positions, not rows: 6 to 8 holds four rows, as c and b share 7 and keep the
  // order served.
  EXPECT_EQ(Range(6, 3), "a c b d");
  EXPECT_EQ(Forms().back().at("startIdx"), "6");
  EXPECT_EQ(Range(6, 5), "a c b d e") << "five rows, but nobody is tenth";

  // Rows are still fresh at 299 seconds; the further second below makes them stale.
  SkipSeconds(299);
  EXPECT_EQ(Range(7, 3), "c b d e (at once)");
  EXPECT_EQ(Range(20, 0), " (at once)");
  // A stored user is answered with their own row alone, although length 10 is asked and neighbours
  // are stored.
  EXPECT_EQ(Around("d", 10), "d (at once)");
  EXPECT_EQ(Facade().getLeaderboard(type, "Ten", true).getPositionOf("d"), -1);

  SkipSeconds(1);
  ServeRows("d:8");
  EXPECT_EQ(Around("d", 1), "d");
  EXPECT_EQ(Range(8, 1), "d (at once)");
  // Covers 8 and 9. Row e at 9 dates from the first reply, so a new request goes out, and its
  // reply, lacking e, removes it.
  EXPECT_EQ(Range(8, 2), "d") << "the older row decides";
}

TEST_F(LeaderboardTest, AReplyReplacesItsRangeAndMovesUsersWhoWereElsewhere) {
  ServeRows("a:1 b:2 c:3 d:4 e:5");
  Range(1, 5);
  // Keeps the entry itself, to show that the reply moves d from 4 to 2 in the same object.
  const auto moved = Board().getPositionImmediate("d");
  SkipSeconds(300);
  ServeRows("x:9 d:2 x:3");
  EXPECT_EQ(Range(2, 2), "d x");
  EXPECT_EQ(moved->_position, 2);
  // b stood at 2, inside the replaced range 2 to 3, and is not in the reply; e at 5 lies outside
  // and stays.
  EXPECT_EQ(Board().getPositionOf("b"), -1);
  EXPECT_EQ(Board().getPositionOf("e"), 5);
  // 3 plus INT_MAX does not fit an int, yet the range must still reach e at 5 and drop it.
  EXPECT_EQ(Range(3, INT_MAX), "x");
}

TEST_F(LeaderboardTest, AUsersPageIsAnsweredAndAnAbsentUserFails) {
  ServeRows("a:1 b:10 c:11 me:15 d:20 e:21");
  EXPECT_EQ(Around("nobody", 10), "a b") << "without a cache, the first page stands in";
  // Now that rows are stored, the first page no longer stands in, though a request is still made
  // before the failure.
  EXPECT_EQ(Around("nobody", 10), "failed");

  SkipSeconds(300);
  ServeRows("me:15 f:16");
  Facade().getPosition(type, "Ten", 10, false, OnRows(), OnFail());
  // c is not in this reply, so the answer also draws on rows stored earlier.
  EXPECT_EQ(Answer(), "c me f");

  ServeRows("odd:first");
  EXPECT_EQ(Around("odd", 1), "failed");
  server.On(PATH, {.status = 500});
  EXPECT_EQ(Range(30, 1), "failed");
}

TEST_F(LeaderboardTest, TheLocalDatabaseIsAlwaysAskedAndGivesTheFirstPlaceToo) {
  type = DatabaseType::LOCAL;
  for (int time = 0; time < 2; ++time) {
    // No answer is marked as immediate, even on the second pass, so nothing here comes from stored
    // rows.
    EXPECT_EQ(Range(1, 3), "d1 d2 d3");
    EXPECT_EQ(Range(9, 5), "d9 d10");
    EXPECT_EQ(Around("d5", 3), "d4 d5 d6");
  }
}

TEST_F(LeaderboardTest, ARefusedRequestIsNotLeftInProgress) {
  type = DatabaseType::TOLV;
  EXPECT_EQ(Range(1, 3), "failed (at once)");
  EXPECT_EQ(Around("me", 1), "failed (at once)");
  type = DatabaseType::VELTO;
  DatabaseFacade::Instance()->Owner().DestroyNow();
  EXPECT_EQ(Range(1, 3), "failed (at once)");
}

TEST_F(LeaderboardTest, ACallbackMayAddBoardsAndAskAgain) {
  ServeRows("a:1 b:2");
  const auto askAgain = [&](const LeaderboardEntries& rows) {
    // Adds many boards while Ten is still calling back, which would expose a reference into
    // storage that moves as it grows.
    for (int i = 0; i < 50; ++i) Facade().getLeaderboard(type, ToText(i), false);
    Facade().getPosition("Ten", "b", 1, false, OnRows(), OnFail());
    Facade().getPositions("Ten", 1, 3, false, OnRows(), OnFail());
    answers.push_back(Ids(rows));
  };
  Facade().getPositions("Ten", 1, 2, false, askAgain, OnFail());
  EXPECT_TRUE(WaitUntil([&] { return answers.size() == 3; }));
  // b is stored and answers inside the callback, before the outer "a b". Nobody is third, so
  // positions 1 to 3 need a request and come last.
  EXPECT_EQ(Text::Join(answers, ", "), "b, a b, a b");
}

TEST_F(LeaderboardTest, TheDebugPanelMakesRequestsAndListsTheAnswer) {
  const auto press = [&](std::string_view label) { Tap(Gui::FindText(label).value().Center()); };
  Step();
  EXPECT_THAT(Gui::ShownTexts(), IsEmpty());
  *LeaderboardFacade::DO_SHOW_DEBUG_INTERFACE = true;
  Step();

  Serve("deviceId=me#name=Ann#position=2#score=70");
  press("<");
  press(">");
  press("Make Higscore Request");
  ASSERT_TRUE(WaitUntil([] { return Gui::FindText("Ann").has_value(); }));
  EXPECT_EQ(Forms().back().at("startIdx"), "1");
  press("Make user Score Request");
  EXPECT_THAT(Gui::ShownTexts(), IsSupersetOf({"#2", "Ann", "70"})) << "from the cache";

  press("TOLV");
  press("Make Higscore Request");
  // Checked without waiting, since the refusal arrives within the press.
  EXPECT_THAT(Gui::ShownTexts(), Not(Contains("Ann")));
  EXPECT_THAT(TakeMessages(), Contains("Fail"));
}

}  // namespace
