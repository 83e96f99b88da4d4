/*
 * Tests the remote database's exchange with its server: opening a session, registering the device,
 * asking, saving and failing. Serve sets the reply and can be called again at any point for the
 * requests that follow. Start runs a device without an id, which sends "init" and then registers,
 * while StartKnown stores an id first, so "init" is enough. Questions report to an Outcome, and
 * Forms gives back what the server received, in order and over restarts.
 */
#include <deque>
#include <filesystem>

#include "online/database/database_fixture.h"
#include "platform/storage/preferences.h"
#include "platform/storage/preferences_file.h"
#include "platform/text/text.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using enum DatabaseType;

constexpr char ID_KEY[] = "Velto_Database_Unique_Id";

class RemoteDatabaseTest : public DatabaseFixture {
 protected:
  // The current user has no named values, and registering sends them all the same.
  void ExpectOnlyMissingValues() { EXPECT_THAT(TakeErrors(), Each(StartsWith("FormDataEntry created with NULL"))); }

  // Supplies the three named values that a save sends, so that none is reported as missing;
  // facebookId is empty but present.
  static void Fill(UserData& user, std::string name) {
    user._name = std::move(name);
    user.addData("facebookId", "");
    user.addData("challenges", "c1");
    user.addData("score", "12");
  }
};

TEST_F(RemoteDatabaseTest, TheFirstRunHasAnIdAssignedAndLaterOnesOnlyOpenASession) {
  // Fields are separated by '#'. An error field without a value is no error, so the id beside it
  // is accepted.
  Serve("error=#deviceId=d42");
  EXPECT_TRUE(Start(Remote())._pIsReady());
  ExpectOnlyMissingValues();
  const Form init{{"command", "init"}};
  // The registration carries the token from "init" as "vid", and no deviceId, because there is
  // none yet.
  const Form registration{{"command", "saveUser"}, {"vid", "s3cret"},  {"name", "Ann"},
                          {"facebookId", ""},      {"challenges", ""}, {"score", ""}};
  EXPECT_THAT(Forms(), ElementsAre(init, registration));

  Restart();
  EXPECT_EQ(Start(Remote()).FindDatabase(VELTO)->_userUniqueId, "d42");
  // The server keeps its requests over the restart, so the third form is all that the second start
  // sent.
  EXPECT_THAT(Forms(), ElementsAre(init, registration, init));
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
    EXPECT_THAT(file.path().filename().string(), StartsWith(Preferences::FILE_NAME)) << "a reply was cached";
  }
}

// Another copy of the game starts for the first time at once, and stores the id it was assigned while this one waits
// for its own: the device keeps the first, and this copy uses it too.
TEST_F(RemoteDatabaseTest, TwoFirstStartsAtOnceLeaveTheDeviceOneId) {
  const std::string path = data / Preferences::FILE_NAME;
  // Serve answers "init" by itself, so this runs only for the registration. It stores "d7" before
  // the reply with "d42" leaves, so the other copy is certain to be first.
  Serve([path](const Form&) {
    EXPECT_FALSE(PreferencesFile(path).Commit({{ID_KEY, "d7"}}, {ID_KEY}));
    return "error=#deviceId=d42";
  });
  EXPECT_EQ(Start(Remote()).FindDatabase(VELTO)->_userUniqueId, "d7");
  ExpectOnlyMissingValues();
  Restart();
  EXPECT_EQ(Start(Remote()).FindDatabase(VELTO)->_userUniqueId, "d7");
  // Read from the file itself, past whatever this run holds in memory.
  EXPECT_EQ(PreferencesFile(path).Load().at(ID_KEY), PreferencesFile::StoredValue("d7"));
}

TEST_F(RemoteDatabaseTest, AFailedStartLeavesItOutAndTheLocalOneStillStarts) {
  // "no script" has to come first: it needs a path without an answer, and each later case leaves
  // its own behind. "no token" goes around Serve, which would give "init" a proper token.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"no script", [] {}},
      {"no token", [&] { server.On(PATH, {Scramble("id=")}); }},
      {"an error beside the id", [&] { Serve("deviceId=d1#error=full"); }},
      {"no id", [&] { Serve("name=Ann"); }}};
  for (const auto& [name, prepare] : cases) {
    SCOPED_TRACE(name);
    Restart();
    prepare();
    DatabaseFacade& facade = Start(Remote() + "," + LOCAL);
    EXPECT_TRUE(facade._pIsReady());
    EXPECT_FALSE(facade.FindDatabase(VELTO));
    EXPECT_TRUE(facade.FindDatabase(DatabaseType::LOCAL));
    EXPECT_FALSE(Preferences::HasKey(ID_KEY));
    Outcome outcome;
    // Nothing here makes the local database the active one, and the question is not passed on to
    // it: it fails at once, although the local board could answer.
    facade.getHighScores("Ten", 0, 5, false, outcome.OnSuccess(), outcome.OnFail());
    EXPECT_EQ(outcome.failures, 1);
    ExpectOnlyMissingValues();
  }
}

TEST_F(RemoteDatabaseTest, WithoutAnAddressItFailsToStartAndNothingIsReady) {
  DatabaseFacade& facade = Start(R"("veltoDatabaseConfig": {"doEnable": true})");
  EXPECT_FALSE(facade._pIsReady());
  EXPECT_THAT(facade._veltoDatabaseConfig._requestsInProgress, IsEmpty());
  Outcome outcome;
  facade.getUserPosition("Ten", "me", 1, false, outcome.OnSuccess(), outcome.OnFail());
  facade.saveUser(facade._userData, outcome.OnSuccess(), outcome.OnFail());
  // Callbacks may be null; this failure has nobody to tell, so the count below is two.
  facade.saveUser(facade._userData, nullptr, nullptr);
  EXPECT_EQ(outcome.failures, 2);
  // No request was ever made, so the failure callback got null.
  EXPECT_FALSE(outcome.request);
}

TEST_F(RemoteDatabaseTest, EachQuestionSendsItsOwnFields) {
  Serve("");
  DatabaseFacade& facade = StartKnown(Remote());
  facade._userData.addData("friends", "f1;f2");
  const auto expectSent = [&](const Outcome& outcome, Form fields) {
    EXPECT_EQ(Await(outcome), "");
    // Adds the fields that all three questions share. The forms are compared whole, so a field too
    // many fails the test as well.
    fields.insert({{"command", "getLeaderboard"}, {"deviceId", "me"}, {"vid", "s3cret"}, {"name", "Ann"}});
    EXPECT_EQ(Forms().back(), fields);
  };

  Outcome top, around, position;
  facade.getHighScores("Ten", 0, 5, false, top.OnSuccess(), top.OnFail());
  expectSent(top, {{"leaderboardType", "byIndex"}, {"numResults", "5"}, {"startIdx", "0"}});
  // The negative index makes this a question by id, without startIdx; the last argument adds the
  // friends.
  facade.getHighScores("Ten", -1, 3, true, around.OnSuccess(), around.OnFail());
  expectSent(around, {{"leaderboardType", "byId"}, {"numResults", "3"}, {"friends", "f1;f2"}});
  // Set only now, so the two forms above also show that the field is left out while the user has
  // no value for it.
  facade._userData.addData("facebookId", "fb");
  facade.getUserPosition("Ten", "other", 1, false, position.OnSuccess(), position.OnFail());
  expectSent(position, {{"leaderboardType", "byIndex"}, {"numResults", "1"}, {"facebookId", "fb"}});
}

TEST_F(RemoteDatabaseTest, AReplyBecomesRows) {
  // Rows are separated by '|' and fields by '#'. The empty rows are skipped, and so are "x=1=2"
  // with its two equals signs and "y" with none. The name and the id go into the row's own fields,
  // not among its named values.
  Serve("deviceId=d1#name=Zoë#score=10#x=1=2#y||deviceId=d2#score=7|");
  Outcome outcome;
  StartKnown(Remote()).getHighScores("Ten", 0, 5, false, outcome.OnSuccess(), outcome.OnFail());
  ASSERT_EQ(Await(outcome), "d1 d2");
  const UserData& first = *outcome.request->responseUserData[0];
  EXPECT_EQ(first.toCSV(), Format("Zoë,d1,{},score=10", DateTime::Now().ticks));
  EXPECT_THAT(outcome.request->responseData.at(0).value.value(), StartsWith("deviceId=d1#"));
}

TEST_F(RemoteDatabaseTest, OverlappingRequestsEachGetTheirOwnAnswer) {
  // The earlier the request, the longer both its form and its reply, so they finish in reverse.
  Serve([](const Form& form) { return Format("deviceId=row{}#friends={}", form.at("startIdx"), form.at("friends")); });
  DatabaseFacade& facade = StartKnown(Remote());
  // Lengths of 1000, 700, 400 and 100.
  const auto friendsOf = [](int i) { return std::string(1000 - i * 300, static_cast<char>('a' + i)); };
  std::deque<Outcome> outcomes(4);
  for (int i = 0; i < 4; ++i) {
    // The same user is changed between the questions, so each request must have taken its own copy
    // of the value when it was made.
    facade._userData.addData("friends", friendsOf(i));
    facade.getHighScores("Ten", i, 1, true, outcomes[i].OnSuccess(), outcomes[i].OnFail());
  }
  EXPECT_EQ(facade._veltoDatabaseConfig._requestsInProgress.size(), 4u);

  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(Await(outcomes[i]), Format("row{}", i));
    EXPECT_EQ(outcomes[i].request->responseUserData[0]->getData("friends"), friendsOf(i));
  }
  EXPECT_THAT(facade._veltoDatabaseConfig._requestsInProgress, IsEmpty());
  // Takes away the test's own share of the request. If it is still alive a frame later, something
  // else is holding on to it.
  const std::weak_ptr<DatabaseRequest> request = std::exchange(outcomes[0].request, nullptr);
  Step();
  EXPECT_TRUE(request.expired());
}

TEST_F(RemoteDatabaseTest, OnlyAValueOfMoreThan200UnitsHoldsTheRequestBack) {
  Serve("");
  DatabaseFacade& facade = StartKnown(Remote());
  for (const int length : {200, 201}) {
    UserData user;
    // "é" is one UTF-16 unit but two bytes in UTF-8, so 200 of them, 400 bytes, are still within
    // the limit.
    Fill(user, Text::Replace(std::string(length, '.'), ".", "é"));
    Outcome outcome;
    facade.saveUser(user, outcome.OnSuccess(), outcome.OnFail());
    // Checked before any frame has passed: with 200 units the request is already under way, with
    // 201 it is still waiting. Both names arrive whole in the end.
    EXPECT_EQ(facade._veltoDatabaseConfig._requestsInProgress.at(0)->_pHasResponse(), length == 200);
    EXPECT_EQ(Await(outcome), "");
    EXPECT_EQ(Forms().back().at("name"), user._name);
    EXPECT_EQ(Forms().back().at("score"), "12");
  }
}

TEST_F(RemoteDatabaseTest, SavingChangesTheIdOnlyWhenTheReplyHasOne) {
  Serve("");
  DatabaseFacade& facade = StartKnown(Remote());
  UserData user;
  Fill(user, "Bea");
  user._uniqueId = "me";
  // An error in the reply to a save still counts as a success; it merely brings no new id.
  for (const auto& [reply, id] : {std::pair("error=busy", "me"), {"deviceId=new", "new"}}) {
    Serve(reply);
    Outcome outcome;
    facade.saveUser(user, outcome.OnSuccess(), outcome.OnFail());
    EXPECT_EQ(Await(outcome), "");
    EXPECT_EQ(Forms().back().at("deviceId"), "me");
    EXPECT_EQ(facade.FindDatabase(VELTO)->_userUniqueId, id);
  }
}

TEST_F(RemoteDatabaseTest, SavingEverywhereAnswersOnceForEachDatabase) {
  Serve("");
  UserData user;
  Fill(user, "Bea");
  user.addData("leaderboardName", "Ten");
  Outcome outcome;
  StartKnown(Remote() + "," + LOCAL).saveUserToAllActiveDatabases(user, outcome.OnSuccess(), outcome.OnFail());
  // Both databases report to the same Outcome, so Await, which expects exactly one answer, would
  // not do.
  EXPECT_TRUE(WaitUntil([&] { return outcome.successes == 2; }));
}

TEST_F(RemoteDatabaseTest, ABadServerGivesTheFailureCallback) {
  using enum LoopbackServer::Reply::Ending;
  Serve("");
  DatabaseFacade& facade = StartKnown(Remote());
  const std::string rows = Scramble("deviceId=d1#score=1");
  // The first, second and last hold rows that could be read, so the status or the ending must make
  // them fail. The fourth lacks two letters, which leaves its final group of four digits
  // incomplete.
  const LoopbackServer::Reply replies[] = {{.body = rows, .status = 500},
                                           {.body = rows, .ending = CUT_SHORT},
                                           {.body = "<html>Please log in</html>"},
                                           {.body = rows.substr(2)},
                                           {.body = rows, .ending = STALLED}};
  for (const LoopbackServer::Reply& reply : replies) {
    server.On(PATH, reply);
    Outcome outcome;
    facade.getHighScores("Ten", 0, 5, false, outcome.OnSuccess(), outcome.OnFail());
    // A stalled reply never ends by itself, so enough time has to pass for the request to give up.
    if (reply.ending == STALLED) StepFor(45);
    EXPECT_EQ(Await(outcome), "failed") << reply.body;
    EXPECT_THAT(outcome.request->responseUserData, IsEmpty());
    // A failed request must leave the list too, or the next round would find it there.
    EXPECT_THAT(facade._veltoDatabaseConfig._requestsInProgress, IsEmpty());
  }
}

TEST_F(RemoteDatabaseTest, ARequestOutlivesItsMakerAndNeverLogsTheToken) {
  Serve("");
  Outcome outcome;
  {
    const auto request = std::make_shared<DatabaseRequest_Velto>();
    request->requestUrl(server.Url(PATH));
    request->doDebug = true;
    // The flag says whether an entry is scrambled, so "plain" can be read as it arrives. The value
    // of 300 letters is over the limit of 200 units, so the request is still waiting when the
    // block ends and its last outside owner is gone.
    request->formData = {{"command", "init", true}, {"plain", "text", false}, {"long", std::string(300, 'x'), true}};
    request->onSuccessCallBack.Add([&](DownloadRequest& answered) { outcome.OnSuccess()(&answered); });
    request->download();
  }
  EXPECT_EQ(Await(outcome), "");
  EXPECT_EQ(server.Requests().at(0).fields.at("plain"), "text");
  // The token did arrive, so its absence from the messages below means something.
  EXPECT_THAT(outcome.request->responseData.at(0).value.value(), HasSubstr("s3cret"));
  EXPECT_THAT(TakeMessages(), Each(Not(HasSubstr("s3cret"))));
}

}  // namespace
