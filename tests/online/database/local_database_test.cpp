/*
 * Tests the local leaderboard through the facade: pages, delays, the order of rows and what later
 * runs restore. The test class starts the facade with LOCAL and makes that database the active
 * one; BeginNextRun restarts and does so again, with the stored preferences still in place. Saving
 * is answered within the call, while questions are answered in later frames and are read with
 * Await or by counting. The first test needs no facade and covers the comma text in which kept
 * rows are stored.
 */
#include "devtools/debugmenu/velto_debug_menu_manager.h"
#include "online/database/database_fixture.h"
#include "platform/gui/gui.h"
#include "platform/storage/preferences.h"
#include "platform/storage/preferences_file.h"
#include "platform/time/time.h"

namespace {

using testing::Contains;
using testing::EndsWith;
using testing::StartsWith;

TEST(UserDataTest, TheCommaTextKeepsOrderAndSkipsWhatItCannotRead) {
  LeaderboardEntry entry;
  entry.LoadFromCSV("p1,d1,5,score=10,position=2");
  EXPECT_EQ(entry.toCSV(), "p1,d1,5,score=10,position=2");
  // Too few fields: the whole text is ignored and the entry keeps its old values.
  entry.LoadFromCSV("a,b");
  EXPECT_EQ(entry._name, "p1");
  // Good parts are taken and bad ones skipped: "x" is no number, so 5 stays; "k=v=w" has two
  // equals signs and is dropped; "lots" leaves the score at 10. A known key keeps its place and a
  // new one goes to the end.
  entry.LoadFromCSV("a,b,x,k=v=w,q=1,score=lots,position=3");
  EXPECT_EQ(entry.toCSV(), "a,b,5,score=10,position=3,q=1");
  EXPECT_EQ(entry._score, 10);
  EXPECT_EQ(entry._position, 3);
}

class LocalDatabaseTest : public DatabaseFixture {
 protected:
  LocalDatabaseTest() { Begin(); }

  void Begin() { Start(LOCAL)._activeDatabase = DatabaseType::LOCAL; }
  void BeginNextRun() {
    Restart();
    Begin();
  }
  static DatabaseFacade& Facade() { return *DatabaseFacade::Instance(); }
  static Database_Local& Local() { return Facade()._localDatabaseConfig; }
  static const LeaderboardEntries& Board() { return Local().getLeaderboard("Ten")->_leaderboard; }
  // The user must be on the board, since the result of the search is used unchecked.
  static const LeaderboardEntry& Row(std::string_view id) { return **FindUser(Board(), id); }

  bool Save(std::string id, int score, std::string board = "Ten") {
    UserData user;
    user._name = "Bea";
    user._uniqueId = std::move(id);
    user.addData("score", ToText(score));
    user.addData("leaderboardName", std::move(board));
    Outcome outcome;
    // The callbacks point to a local Outcome, so the answer has to come before saveUser returns;
    // the next line checks that it did.
    Facade().saveUser(user, outcome.OnSuccess(), outcome.OnFail());
    EXPECT_EQ(outcome.successes + outcome.failures, 1);
    return outcome.successes == 1;
  }
};

TEST_F(LocalDatabaseTest, APositionQueryAnswersThePageThatHoldsTheUser) {
  // Pages are counted from the top of the board. With a length of 5, d7 at index 6 is on the page
  // from index 5, d6 to d10; with 4, d10 at index 9 is on the page from index 8, which the board's
  // end cuts to two rows. A length of zero or less succeeds without rows.
  const std::tuple<const char*, const char*, int, const char*> cases[] = {
      {"Ten", "d7", 5, "d6 d7 d8 d9 d10"}, {"Ten", "d10", 4, "d9 d10"}, {"Ten", "d7", 0, ""}, {"Ten", "d7", -2, ""},
      {"Ten", "nobody", 5, "failed"},      {"Other", "d7", 5, "failed"}};
  for (const auto& [board, id, length, expected] : cases) {
    Outcome outcome;
    Facade().getUserPosition(board, id, length, false, outcome.OnSuccess(), outcome.OnFail());
    EXPECT_EQ(Await(outcome), expected) << id << " " << length;
  }
}

TEST_F(LocalDatabaseTest, AHighScoreQueryStaysWithinTheBoard) {
  // A negative index starts at the top, and one past the end gives no rows. Index 8 with INT_MAX
  // rows would overflow if the two were simply added.
  const std::tuple<const char*, int, int, const char*> cases[] = {
      {"Ten", -3, 2, "d1 d2"}, {"Ten", 8, INT_MAX, "d9 d10"}, {"Ten", 12, 2, ""}, {"", 0, 2, "failed"}};
  for (const auto& [board, index, length, expected] : cases) {
    Outcome outcome;
    Facade().getHighScores(board, index, length, false, outcome.OnSuccess(), outcome.OnFail());
    EXPECT_EQ(Await(outcome), expected) << index;
  }
}

TEST_F(LocalDatabaseTest, AQueryWaitsInRealTimeMayFailAndLeavesNothingBehind) {
  // One second plus up to one more, so the answers are spread between 1 and 2 seconds. The checks
  // fall at 0.95, 1.5 and 2.1 seconds: none, some, all twenty.
  Local()._baseResponseTime = Local()._variableResponseTime = 1;
  // Game time stands still, so only real time can bring the answers.
  Time::SetScale(0);
  for (const float failureRate : {0.0f, 1.0f}) {
    Local()._failureRate = failureRate;
    Outcome outcome;
    for (int i = 0; i < 20; ++i) Facade().getHighScores("Ten", 0, 1, false, outcome.OnSuccess(), outcome.OnFail());
    // A reference, so it follows the count while the steps below run.
    const int& answers = failureRate > 0 ? outcome.failures : outcome.successes;
    StepFor(0.95);
    EXPECT_EQ(answers, 0);
    StepFor(0.55);
    EXPECT_TRUE(answers > 0 && answers < 20) << answers;
    StepFor(0.6);
    EXPECT_EQ(answers, 20);
    EXPECT_FALSE(Scene::FindObject("GetHighScoresRequest"));
  }
}

TEST_F(LocalDatabaseTest, ASavedRowGoesAboveEqualScoresAndReplacesTheUsersOwn) {
  // 50 equals d6's score and goes above it, to place 6; 35 lies between d7's 40 and d8's 30, at
  // place 8. The board stays at 11 rows because each save replaces the one before.
  for (const auto& [score, position] : {std::pair(50, 6), {35, 8}, {INT_MAX, 1}, {-1, 11}}) {
    EXPECT_TRUE(Save("bea", score));
    ASSERT_EQ(Board().size(), 11u);
    EXPECT_EQ(Row("bea")._position, position);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(Board()[i]->_position, i + 1);
  }
  EXPECT_FALSE(Save("bea", 5, "Other"));
}

TEST_F(LocalDatabaseTest, EachUsersBestScoreComesBackInLaterRuns) {
  EXPECT_FALSE(Preferences::HasKey("LOCAL_DATABASE_KEYS"));
  const std::string currentUser = Facade()._userData._uniqueId;
  for (const int score : {25, 95, 45}) Save(currentUser, score);
  Save("bea", 15);
  // The board shows the latest score, 45, while the preferences keep the best, 95.
  EXPECT_EQ(Row("PC")._score, 45);
  EXPECT_EQ(Preferences::GetString("LOCLA_DATABASE_ENTRY_PC"), "Bea,PC,0,score=95,leaderboardName=Ten");

  // An empty id and one without a stored row are dropped when the next run reads the list. The
  // second round shows that the cleaned list then stays the same.
  Preferences::SetString("LOCAL_DATABASE_KEYS", "PC,,lost,bea");
  for (int run = 0; run < 2; ++run) {
    BeginNextRun();
    EXPECT_EQ(Ids(Board()), "d1 PC d2 d3 d4 d5 d6 d7 d8 d9 bea d10");
    EXPECT_EQ(Preferences::GetString("LOCAL_DATABASE_KEYS"), "PC,bea");
  }

  // The 500 changes only the board of this run, so the next one finds the 15 again.
  Local()._doKeepChanges = false;
  Save("bea", 500);
  BeginNextRun();
  EXPECT_EQ(Row("bea")._score, 15);
}

// Another copy of the game on the same folder keeps a row of its own after this one started.
TEST_F(LocalDatabaseTest, WhatAnotherCopyKeepsMeanwhileComesBackToo) {
  Save("bea", 15);
  Step();
  PreferencesFile(data / "preferences.db")
      .Commit(
          {{"LOCAL_DATABASE_KEYS", "bea,tom"}, {"LOCLA_DATABASE_ENTRY_tom", "Tom,tom,0,score=35,leaderboardName=Ten"}},
          {"LOCAL_DATABASE_KEYS", "LOCLA_DATABASE_ENTRY_tom"});
  // This run started before "tom" was stored. The new id must be added to the list as it is in the
  // file by now, or "tom" would be lost.
  Save("cat", 25);
  Step();
  BeginNextRun();
  EXPECT_EQ(Preferences::GetString("LOCAL_DATABASE_KEYS"), "bea,tom,cat");
  for (const char* id : {"bea", "tom", "cat"}) EXPECT_NE(FindUser(Board(), id), Board().end()) << id;
}

TEST_F(LocalDatabaseTest, TheDebugPageShowsTheBoardAsItIsNowInTwoColumns) {
  Save("bea", 55);
  LoadScene(R"([{"name": "Menu", "components": {"VeltoDebugMenuManager": {
      "titleArea": [0, 0, 1, 0.1], "infoDisplayArea": [0, 0.1, 1, 0.4], "buttonArea": [0, 0.5, 1, 0.25]}}}])");
  // Three fingers held for more than three seconds open the menu.
  for (int finger = 0; finger < 3; ++finger) Player().FingerDown(finger, {100 + finger, 700});
  StepFor(3.2);
  Player().ReleaseAll();
  Step(2);
  // Each button is on the page that the tap before it opened, so the order matters.
  for (const char* button : {"DATABASE FACADE", "LOCAL DATABASE", "TEN BOARD"}) {
    Tap(Gui::FindText(button).value().Center());
  }
  // Eleven rows are split into five and six. Bea's 55 puts her sixth, above p6 with 50, so the
  // page shows the saved row too.
  EXPECT_THAT(Gui::ShownTexts(), Contains(AllOf(StartsWith("1. p1: 100\n\r"), EndsWith("5. p5: 60\n\r"))));
  EXPECT_THAT(Gui::ShownTexts(), Contains(AllOf(StartsWith("6. Bea: 55\n\r"), EndsWith("11. p10: 10\n\r"))));
}

TEST_F(LocalDatabaseTest, ATemplatesCopyKeepsItsSettings) {
  // Drops the facade that the constructor started, so that the one from the template is the one
  // tested.
  Restart();
  content.Write("templates/databases.json", Format(R"({{"components": {{"DatabaseFacade": {{{}}}}}}})", LOCAL));
  LoadScene(R"([{"name": "Databases", "template": "databases"}])");
  Step(2);
  ASSERT_TRUE(Facade()._pIsReady());
  EXPECT_EQ(Board().size(), 10u);
}

}  // namespace
