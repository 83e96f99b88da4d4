/*
 * Changes save data through the facade, restarts, and checks what comes back and which keys are
 * stored. A list of known groups names each group, the key with a group's name lists its entries,
 * and an entry's key joins group, type and name with ~; a time and a version stand beside them.
 * Values travel from a group into Preferences and from there to the file at the end of the frame.
 * Some tests write those keys themselves or commit to the file as a second copy of the game would.
 */
#include "platform/gui/gui.h"
#include "platform/storage/folders.h"
#include "platform/storage/preferences.h"
#include "platform/storage/preferences_file.h"
#include "save/groups/save_clock.h"
#include "save/groups/velto_save_data_facade.h"
#include "support/other_copy.h"
#include "support/run_test.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

namespace {

constexpr const char* KNOWN_GROUPS = "SavedDataSource_Local_KnownGroups";

class SaveGroupsTest : public RunTest {
 protected:
  SaveGroupsTest() { UseShippedFile("templates/save.json"); }

  // Returns before start-up has finished; Start also steps until it has. The argument is the JSON
  // object with the facade's fields.
  void Load(std::string_view fields = "{}") {
    LoadScene(
        Format(R"([{{"name": "Save", "template": "save", "components": {{"VeltoSaveDataFacade": {}}}}}])", fields));
  }
  void Start() {
    Load();
    ASSERT_TRUE(StepUntil([&] { return IsFinished(); }, 0.1));
  }
  void Relaunch() {
    Restart();
    Start();
  }

  // Looked up anew at each call, because a Relaunch loads the scene again; a reference must not be
  // kept across one.
  VeltoSaveDataFacade& Facade() { return Get<VeltoSaveDataFacade>("Save"); }
  bool IsFinished() { return Facade()._pInitialisationState() == InitialisationState::FINISHED; }
  SaveDataGroup& Progress() { return *Facade()._pCurrentPlayerData(); }
};

TEST_F(SaveGroupsTest, EveryTypeSurvivesARestart) {
  Start();
  Progress().setBool("bool", true);
  // The text contains quotes, a letter beyond ASCII and the ~ that separates the parts of a key.
  Progress().setString("string", "Zoë, \"the\" ~brave~");
  // A float third comes back equal only if no bit is lost, and INT64_MAX below only if it never
  // passes through a double.
  Progress().setFloat("float", 1.0f / 3);
  Progress().setInt("int", INT32_MIN);
  Progress().setLong("long", INT64_MAX);
  Progress().setStringArray("strings", {{"a", "", "c"}});
  Progress().setFloatArray("floats", {{0.5f, -1e10f}});
  Progress().setIntArray("ints", {{3, -4}});
  Progress().setBoolArray("bools", {{true, false}});
  Facade()._pCurrentSystemSettings()->setIntArray("empty", std::vector<int>{});
  Relaunch();

  EXPECT_TRUE(Progress().getBool("bool", false));
  EXPECT_EQ(Progress().getString("string", ""), "Zoë, \"the\" ~brave~");
  EXPECT_EQ(Progress().getFloat("float", 0), 1.0f / 3);
  EXPECT_EQ(Progress().getInt("int", 0), INT32_MIN);
  EXPECT_EQ(Progress().getLong("long", 0), INT64_MAX);
  EXPECT_THAT(Progress().getStringArray("strings", {}), Optional(ElementsAre("a", "", "c")));
  EXPECT_THAT(Progress().getFloatArray("floats", {}), Optional(ElementsAre(0.5f, -1e10f)));
  EXPECT_THAT(Progress().getIntArray("ints", {}), Optional(ElementsAre(3, -4)));
  EXPECT_THAT(Progress().getBoolArray("bools", {}), Optional(ElementsAre(true, false)));
  EXPECT_THAT(Facade()._pCurrentSystemSettings()->getIntArray("empty", {}), Optional(IsEmpty()));
  EXPECT_EQ(Preferences::GetString("DefaultPlayer~BoolArray~bools"), "True,False");
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(SaveGroupsTest, AChangeIsOnDiskWhenItsFrameEnds) {
  // A clock that stands still, so that the stored time can be compared exactly.
  struct TimeService : Trackable, SaveClock::ISource {
    DateTime GetCurrentTime() const override { return {1LL << 40}; }
  } timeService;
  SaveClock::SetSource(timeService);
  Start();
  // The change is made inside a frame. StepUntil returns once that frame is over, and no other
  // runs before the file is read.
  Facade().Invoke("Unlock", 0, [&] { Progress().setBool("Sticker", true); });
  ASSERT_TRUE(StepUntil([&] { return Progress().hasKey("Sticker"); }));

  // Reads the file itself, past what Preferences holds in memory. The registry of key types under
  // ppkd is taken out because whole maps are compared, where any extra key fails.
  PreferencesFile::Values onDisk = PreferencesFile(Folders::Writable() + "/preferences.db").Load();
  onDisk.erase("ppkd");
  EXPECT_EQ(onDisk, (PreferencesFile::Values{{KNOWN_GROUPS, "DefaultPlayer,"},
                                             {"DefaultPlayer", "DefaultPlayer~Bool~Sticker"},
                                             {"DefaultPlayer~Bool~Sticker", 1},
                                             {"DefaultPlayer_TIME", int64_t{1} << 40},
                                             {"DefaultPlayer_VERSION", 1}}));
}

// Another copy of the game on the same folder adds an entry and a group meanwhile, and this one removes an entry, adds
// one and makes a group: every list keeps what each did.
TEST_F(SaveGroupsTest, TheListsKeepWhatAnotherCopyAdded) {
  Start();
  Progress().setInt("mine", 1);
  Progress().setInt("gone", 1);
  Step();
  // The Step before has put mine and gone on disk, so the other copy's lists name them too. Its
  // commit falls between two frames of this copy, and a save that just wrote this copy's own lists
  // would lose theirs and Other.
  const PreferencesFile::Values theirs = {{KNOWN_GROUPS, "DefaultPlayer,Other,"},
                                          {"DefaultPlayer",
                                           "DefaultPlayer~Int~mine,DefaultPlayer~Int~gone,"
                                           "DefaultPlayer~Int~theirs"},
                                          {"DefaultPlayer~Int~theirs", 2},
                                          {"Other", "Other~Int~stars"},
                                          {"Other~Int~stars", 3}};
  std::set<std::string> keys;
  for (const auto& [key, value] : theirs) keys.insert(key);
  PreferencesFile(Folders::Writable() + "/preferences.db").Commit(theirs, keys);
  Progress().RemoveKey("gone");
  Progress().setInt("more", 4);
  Facade()._pCurrentSystemSettings()->setInt("volume", 5);
  Step();

  Relaunch();
  EXPECT_EQ(Progress().getInt("mine", 0), 1);
  EXPECT_EQ(Progress().getInt("theirs", 0), 2);
  EXPECT_EQ(Progress().getInt("more", 0), 4);
  EXPECT_FALSE(Progress().hasKey("gone"));
  EXPECT_EQ(Facade()._pCurrentSystemSettings()->getInt("volume", 0), 5);
  const VeltoSaveDataFacade::Group other = Facade().GetSaveGroup("Other", false);
  ASSERT_TRUE(other);
  EXPECT_EQ(other->getInt("stars", 0), 3);
}

TEST_F(SaveGroupsTest, OnlyAChangeSavesAndItTakesTheRestAlong) {
  Start();
  // Reading a missing entry adds it with the default but saves nothing; the 7 is stored only when
  // blank changes. The same name read as another type gives that call's own default and leaves the
  // Int in place.
  EXPECT_EQ(Progress().getInt("asked", 7), 7);
  EXPECT_FALSE(Progress().getBool("asked", true));
  // Storing false or no array under a new name, or removing a missing entry, sets off no save. The
  // empty string further down does, and takes the waiting entries along.
  Progress().setBool("off", false);
  Progress().setIntArray("none", std::nullopt);
  Progress().RemoveKey("missing");
  EXPECT_FALSE(Preferences::HasKey(KNOWN_GROUPS));

  Progress().setString("blank", "");
  EXPECT_EQ(Preferences::GetInt("DefaultPlayer~Int~asked"), 7);
  EXPECT_TRUE(Preferences::HasKey("DefaultPlayer~Bool~off"));
  EXPECT_THAT(Progress().getDebugString(), testing::HasSubstr("Entry [none]. Type [IntArray]. Value [NULL]\r\n"));
}

TEST_F(SaveGroupsTest, WhatIsRemovedRetypedOrEmptiedStaysGone) {
  Start();
  Progress().setInt("removed", 1);
  Progress().setInt("retyped", 2);
  Progress().setIntArray("emptied", {{1, 2}});
  Progress().RemoveKey("removed");
  // A new type means a new key, so the old Int key has to go or it would linger beside the Float
  // one.
  Progress().setFloat("retyped", 3);
  Progress().setIntArray("emptied", std::nullopt);
  Relaunch();

  EXPECT_EQ(Preferences::GetString("DefaultPlayer"), "DefaultPlayer~Float~retyped,DefaultPlayer~IntArray~emptied");
  EXPECT_FALSE(Preferences::HasKey("DefaultPlayer~Int~removed"));
  EXPECT_FALSE(Preferences::HasKey("DefaultPlayer~Int~retyped"));
  EXPECT_THAT(Progress().getIntArray("emptied", {}), Optional(IsEmpty()));
}

TEST_F(SaveGroupsTest, DamageCostsNoSoundEntry) {
  // Empty and repeated names are skipped. Of G's list only two, list and sound are kept: the rest
  // have too many parts, too few, or a type in the wrong case.
  Preferences::SetString(KNOWN_GROUPS, ",G,G,");
  Preferences::SetString("G", "G~Int~a~b,G~int~c,,Tutorial,G~Bool~two,G~IntArray~list,G~Int~sound");
  // A stored Bool of 2 reads as false even against a default of true. In the array an element that
  // is not a 32-bit number becomes 0 instead of dropping out, so the 4 keeps its place.
  Preferences::SetInt("G~Bool~two", 2);
  Preferences::SetString("G~IntArray~list", "1,7x,99999999999,4");
  Preferences::SetInt("G~Int~sound", 5);
  Preferences::SetLong("G_TIME", INT64_MIN);
  // G's list names this key although it is no entry of G, and the save must leave it alone.
  Preferences::SetInt("Tutorial", 1);
  Start();
  Facade().SaveAll();
  Relaunch();

  const auto group = Facade().GetSaveGroup("G", false);
  EXPECT_EQ(group->_saveDataEntries.size(), 3u);
  EXPECT_FALSE(group->getBool("two", true));
  EXPECT_THAT(group->getIntArray("list", {}), Optional(ElementsAre(1, 0, 0, 4)));
  EXPECT_EQ(group->getInt("sound", 0), 5);
  EXPECT_EQ(Preferences::GetInt("G_VERSION"), 1);
  EXPECT_EQ(Preferences::GetInt("Tutorial"), 1);
}

TEST_F(SaveGroupsTest, TheLaterOfTwoCopiesWinsAndIsStoredAgain) {
  for (const bool isTie : {false, true}) {
    Relaunch();
    Progress().setInt("stars", 5);
    Restart();
    Load();
    // Read before start-up is done, so the default 1 becomes an entry in memory while 5 lies in
    // storage. The stored copy is later and wins; with equal times the one in memory wins, and the
    // Relaunch shows that its 1 was stored.
    Progress().getInt("stars", 1);
    if (isTie) Progress()._lastSaveTime = {Preferences::GetLong("DefaultPlayer_TIME")};
    Step(2);
    Relaunch();
    EXPECT_EQ(Progress().getInt("stars", 0), isTie ? 1 : 5);
  }
}

// Another copy may hold the file as this one starts, stopped in its commit even. Start-up goes on from nothing at once,
// the groups take in what is stored as soon as that copy lets go, and what this copy changed meanwhile stays: also
// where it saves again before its next frame, when the groups still hold only what it began from nothing with.
TEST_F(SaveGroupsTest, AStartWhileAnotherCopyHoldsTheFileTakesInWhatIsStoredOnceItLetsGo) {
  Start();
  Progress().setBool("DRESS_07", true);
  Progress().setInt("stars", 3);
  Progress().setInt("level", 1);
  Quit();
  int lateLoads = 0;
  {
    // Holds the file until this block ends. Start-up has to finish meanwhile with nothing read.
    OtherCopyCommitting other(data / Preferences::FILE_NAME, OtherCopyCommitting::Stage::WRITING_OUT);
    ASSERT_TRUE(other.IsHolding());
    other.Stop();
    Restart();
    VeltoSaveDataFacade::_onLateLoad->Add([&] { ++lateLoads; });
    Start();
    EXPECT_FALSE(Progress().getBool("DRESS_07", false));
    Progress().setBool("BALLOON_RED", true);
    StepFor(2);
    EXPECT_EQ(lateLoads, 0);
  }
  ASSERT_TRUE(StepUntil([] { return Preferences::HasRead(); }, 1));
  // The file has been read, but no frame has followed. This save must not put the groups' sparse
  // state over the stored one: stars is 3 even before the Step, and level ends as 2, not as the
  // stored 1.
  Progress().setInt("level", 2);
  EXPECT_EQ(Progress().getInt("stars", 0), 3);
  Step();
  EXPECT_EQ(lateLoads, 1);
  EXPECT_TRUE(Progress().getBool("DRESS_07", false));
  EXPECT_TRUE(Progress().getBool("BALLOON_RED", false));
  Relaunch();
  EXPECT_TRUE(Progress().getBool("DRESS_07", false));
  EXPECT_TRUE(Progress().getBool("BALLOON_RED", false));
  EXPECT_EQ(Progress().getInt("stars", 0), 3);
  EXPECT_EQ(Progress().getInt("level", 0), 2);
}

TEST_F(SaveGroupsTest, AChangeBeforeStartUpIsSavedOnceThereIsSomewhereToSave) {
  Load();
  // It is too early to store this, so the change is reported yet kept in memory, and start-up
  // saves it.
  Progress().setInt("early", 3);
  EXPECT_THAT(TakeErrors(), OneWith("was not initialised"));
  Step(2);
  EXPECT_EQ(Preferences::GetInt("DefaultPlayer~Int~early"), 3);
}

TEST_F(SaveGroupsTest, SwitchingWithACopyReplacesTheStoredTarget) {
  Start();
  Facade().GetSaveGroup("Other", true)->setInt("stars", 1);
  Progress().setInt("stars", 9);
  // Switching to the group already in use changes nothing. The next call copies the 9 over Other
  // in memory only, as the stored 1 shows, and the change of played then saves the whole group.
  // After the restart DefaultPlayer is current again, and Other loads with 9.
  Facade().ChangeCurrentPlayerSaveId("DefaultPlayer", true, true);
  Facade().ChangeCurrentPlayerSaveId("Other", true, false);
  EXPECT_EQ(Preferences::GetInt("Other~Int~stars"), 1);
  Progress().setBool("played", true);
  Relaunch();

  EXPECT_FALSE(Progress().hasKey("played"));
  Facade().ChangeCurrentPlayerSaveId("Other", false, true);
  EXPECT_EQ(Progress().getInt("stars", 0), 9);
}

TEST_F(SaveGroupsTest, DeletesEntriesAndGroups) {
  Start();
  Progress().setInt("a", 1);
  Progress().setInt("b", 2);
  // The full stored key matches; the bare name b deletes nothing.
  Facade().DeleteDataEntries({"DefaultPlayer"}, {"DefaultPlayer~Int~a", "b"});
  EXPECT_EQ(Preferences::GetString("DefaultPlayer"), "DefaultPlayer~Int~b");
  EXPECT_FALSE(Preferences::HasKey("DefaultPlayer~Int~a"));

  Facade().DeleteAll();
  EXPECT_FALSE(Progress().hasKey("b"));
  EXPECT_FALSE(Preferences::HasKey("DefaultPlayer~Int~b"));
  EXPECT_FALSE(Preferences::HasKey("DefaultPlayer"));
  EXPECT_TRUE(Preferences::HasKey("DefaultPlayer_TIME"));
  // The list of groups is still stored, but empty: for an absent key the default would come back.
  EXPECT_EQ(Preferences::GetString(KNOWN_GROUPS, "missing"), "");
}

TEST_F(SaveGroupsTest, TheDebugPagesShowAndWipeProgressAndOutliveTheFacade) {
  Start();
  Progress().setInt("stars", 4);
  Relaunch();
  LoadScene(R"([{"name": "Menu", "components": {"VeltoDebugMenuManager": {
    "titleArea": [0, 0, 1, 0.1], "infoDisplayArea": [0, 0.1, 1, 0.4], "buttonArea": [0, 0.5, 1, 0.25]}}}])");
  for (int finger = 0; finger < 3; ++finger) Player().FingerDown(finger, {100, 700});
  StepFor(3.2);
  Player().ReleaseAll();
  Step(2);
  const auto press = [&](std::initializer_list<const char*> labels) {
    for (const char* label : labels) Tap(Gui::FindText(label).value().Center());
  };

  press({"SAVED DATA FACADE", "DefaultPlayer"});
  EXPECT_THAT(Gui::ShownTexts(), testing::Contains(testing::HasSubstr("Entry [stars]. Type [Int]. Value [4]")));
  // The facade goes while its page is open, so the refresh has to cope without it. The taps then
  // lead back and over to the other page, which can still wipe the storage.
  Facade().DestroyNow();
  press({"Refresh Info", "...", "...", "PLAYER PREFS FACADE", "DELETE ALL"});
  EXPECT_FALSE(Preferences::HasKey("DefaultPlayer~Int~stars"));
}

TEST_F(SaveGroupsTest, StartUpNeverWaitsForASourceThatCannotAnswer) {
  for (const char* fields :
       {R"({"localSaveSource": {"doUseSaveSource": false}})", R"({"tolvSaveSource": {"doUseSaveSource": true}})"}) {
    Restart();
    Load(fields);
    Step(2);
    EXPECT_TRUE(IsFinished()) << fields;
  }
}

TEST_F(SaveGroupsTest, TheRemoteSourceAnswersLateAndMayOutliveTheFacade) {
  Load(R"({"veltoSaveSource": {"doUseSaveSource": true}})");
  StepFor(0.2);
  EXPECT_FALSE(IsFinished());
  StepFor(0.15);
  EXPECT_TRUE(IsFinished());

  const auto group = Facade()._pCurrentPlayerData();
  group->setInt("stars", 1);
  Facade().Owner().Destroy();
  // The group stays usable after its owner is gone. The runner ends about two seconds after the
  // facade, still there at 1.9 and gone at 2.1, and the change in between does not prolong it.
  StepFor(1.9);
  group->setInt("stars", 2);
  EXPECT_TRUE(Scene::FindObject("CoroutineRunner_Save"));
  StepFor(0.2);
  EXPECT_FALSE(Scene::FindObject("CoroutineRunner_Save"));
}

}  // namespace
