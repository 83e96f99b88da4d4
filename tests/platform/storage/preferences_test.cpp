#include "platform/storage/preferences.h"

#include <chrono>
#include <filesystem>

#include "platform/storage/files.h"
#include "platform/storage/preferences_file.h"
#include "support/full_disk.h"
#include "support/other_copy.h"
#include "support/run_test.h"

namespace {

class PreferencesTest : public RunTest {
 protected:
  PreferencesFile::Values OnDisk() { return PreferencesFile(path).Load(); }
  // Another copy of the game commits, and leaves the file holding `theirs` alone.
  void StoreTheirsAlone(const PreferencesFile::Values& theirs) {
    std::set<std::string> keys;
    for (const auto& [key, value] : OnDisk()) keys.insert(key);
    for (const auto& [key, value] : theirs) keys.insert(key);
    PreferencesFile(path).Commit(theirs, keys);
  }

  const std::string path = data / "preferences.db";
};

TEST_F(PreferencesTest, EveryTypeSurvivesARestartAndKeepsItsType) {
  const std::string awkward("'); DROP TABLE \0 \xC3\xA9\xFF", 20);
  Preferences::SetInt("int", -7);
  Preferences::SetLong("long", INT64_MAX);
  Preferences::SetFloat("float", 0.1f);
  Preferences::SetFloat("nan", NAN);
  Preferences::SetString(awkward, awkward);
  Preferences::SetString("digits", "007");
  Restart();
  EXPECT_EQ(Preferences::GetInt("int"), -7);
  EXPECT_EQ(Preferences::GetLong("long"), INT64_MAX);
  EXPECT_EQ(Preferences::GetFloat("float"), 0.1f);
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("nan")));
  EXPECT_EQ(Preferences::GetString(awkward), awkward);
  EXPECT_EQ(Preferences::GetString("digits"), "007");
  EXPECT_EQ(Preferences::GetInt("long", 5), 5);

  Preferences::DeleteAll();
  Preferences::SetInt("int", 1);
  Restart();
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"int", 1}}));
}

TEST_F(PreferencesTest, AFrameCommitsItsChangesWithoutTouchingThoseOfAnotherCopy) {
  Preferences::SetInt("mine", 1);
  PreferencesFile(path).Commit({{"theirs", 2}}, {"theirs"});
  Step();
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"mine", 1}, {"theirs", 2}}));
}

// A default stands in for a missing value, so a value that another copy stores before the commit stays.
TEST_F(PreferencesTest, ADefaultIsStoredOnlyWhereTheFileHoldsNothing) {
  Preferences::SetInt("deleted", 1);
  Step();
  Preferences::DeleteKey("deleted");
  Preferences::SetDefaultInt("deleted", 4);  // this run deleted it, so it is a change
  Preferences::SetDefaultInt("theirs", 0);
  Preferences::SetDefaultString("missing", "five");
  Preferences::SetDefaultInt("set", 0);
  Preferences::SetInt("set", 0);
  PreferencesFile(path).Commit({{"theirs", 2}, {"set", 3}}, {"theirs", "set"});
  EXPECT_TRUE(Preferences::HasUnsavedChanges());
  Step();
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"deleted", 4}, {"theirs", 2}, {"missing", "five"}, {"set", 0}}));
  EXPECT_FALSE(Preferences::HasUnsavedChanges());
  Preferences::SetDefaultInt("set", 7);
  EXPECT_EQ(Preferences::GetInt("set"), 0);
}

// Another copy of the game changes the list too, between this copy's commits or while one of them waits for it.
TEST_F(PreferencesTest, AMergedListTakesInWhatAnotherCopyChangedMeanwhile) {
  const auto setList = [](std::string list) {
    Preferences::SetMergedString("list", std::move(list), Preferences::MergeList<','>);
  };
  const auto theirs = [&](std::string list) { PreferencesFile(path).Commit({{"list", list}}, {"list"}); };
  setList("a,b");
  Step();
  setList("b,c");
  {
    const OtherCopyCommitting other(path);
    ASSERT_TRUE(other.IsHolding());
    Step();
  }
  theirs("a,b,x");
  StepFor(1);
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"list", "b,x,c"}}));
  EXPECT_EQ(Preferences::GetString("list"), "b,c");

  // Once this copy has deleted it, what it writes is its own.
  theirs("y");
  Preferences::DeleteKey("list");
  setList("z");
  Step();
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"list", "z"}}));
}

TEST(MergeListTest, KeepsTheChangesOfEitherCopy) {
  struct Case {
    const char* stored;
    const char* base;
    const char* mine;
    const char* merged;
  };
  const Case cases[] = {
      {"a,b", "a,b", "b,a,c", "b,a,c"},  // nothing else changed it: as it is
      {"a,x,b", "a,b", "b,c", "x,b,c"},  // another added x, this one took a and added c
      {"b", "a,b", "a,b,c", "b,c"},      // another took a
      {"", "a", "a,b", "b"},             // another deleted the list
      {"x,c", "", "c", "x,c"},           // both added c
      {"x,", "", "a,", "x,a,"},          // the separator at the end stays there
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Preferences::MergeList<','>(each.stored, each.base, each.mine), each.merged)
        << each.stored << " | " << each.base << " | " << each.mine;
  }
}

// A part that deletes its record and writes it again changes only what it changed.
TEST_F(PreferencesTest, AValueWrittenBackAsItWasIsNoChange) {
  Preferences::SetInt("level", 1);
  Preferences::SetString("visuals", "red");
  Step();
  Preferences::DeleteKey("level");
  Preferences::SetInt("level", 1);
  Preferences::SetString("visuals", "blue");
  Preferences::SetString("visuals", "red");
  Preferences::SetInt("new", 3);
  Preferences::DeleteKey("new");
  PreferencesFile(path).Commit({{"level", 2}, {"visuals", "green"}, {"new", 4}}, {"level", "visuals", "new"});
  EXPECT_FALSE(Preferences::HasUnsavedChanges());
  Step();
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"level", 2}, {"visuals", "green"}, {"new", 4}}));
}

// Another copy adds to the count and takes from it too, between this copy's commits or while one of them waits for it.
TEST_F(PreferencesTest, AMergedCountTakesInWhatAnotherCopyChangedMeanwhile) {
  Preferences::SetMergedInt("gems", 10, Preferences::MergeCount);
  Step();
  Preferences::SetMergedInt("gems", 15, Preferences::MergeCount);
  {
    const OtherCopyCommitting other(path);
    ASSERT_TRUE(other.IsHolding());
    Step();
  }
  PreferencesFile(path).Commit({{"gems", 12}}, {"gems"});  // the other copy spent 8 of its 20
  StepFor(1);
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"gems", 17}}));
  EXPECT_EQ(Preferences::GetInt("gems"), 15);
}

// Each copy writes its list of records from index 0, and a record may be there twice, as two troops of a kind are.
TEST_F(PreferencesTest, AMergedListOfRecordsTakesInWhatAnotherCopyChangedMeanwhile) {
  using Records = std::vector<std::vector<PreferencesFile::StoredValue>>;
  const auto setRecords = [](const Records& records) { Preferences::SetMergedRecords("E", {"_Id", "_At"}, records); };
  struct Case {
    Records before;
    PreferencesFile::Values theirs;  // what the other copy stores meanwhile
    Records mine;
    PreferencesFile::Values stored;
  };
  const Case cases[] = {
      {{}, {{"E0_Id", "x"}, {"E0_At", 1}}, {{"a", 2}}, {{"E0_Id", "x"}, {"E0_At", 1}, {"E1_Id", "a"}, {"E1_At", 2}}},
      {{{"a", 1}},  // they add a second a, this copy takes one
       {{"E0_Id", "a"}, {"E0_At", 1}, {"E1_Id", "a"}, {"E1_At", 1}},
       {},
       {{"E0_Id", "a"}, {"E0_At", 1}}},
      {{{"a", 1}, {"b", 2}},  // they take a, this copy moves b
       {{"E0_Id", "b"}, {"E0_At", 2}, {"E1_Id", "x"}, {"E1_At", 3}},
       {{"a", 1}, {"b", 4}},
       {{"E0_Id", "x"}, {"E0_At", 3}, {"E1_Id", "b"}, {"E1_At", 4}}},
      {{{"a", 1}},  // nothing else changed it: as it is, and what lay behind a gap goes
       {{"E0_Id", "a"}, {"E0_At", 1}, {"E3_Id", "lost"}},
       {{"b", 2}, {"a", 1}},
       {{"E0_Id", "b"}, {"E0_At", 2}, {"E1_Id", "a"}, {"E1_At", 1}}},
  };
  for (const Case& each : cases) {
    Preferences::DeleteAll();
    Step();
    setRecords(each.before);
    Step();
    StoreTheirsAlone(each.theirs);
    setRecords(each.mine);
    {
      const OtherCopyCommitting other(path);  // the commit waits, and merges once it may
      ASSERT_TRUE(other.IsHolding());
      Step();
    }
    StepFor(1);
    EXPECT_EQ(OnDisk(), each.stored);
    EXPECT_EQ(Preferences::HasKey("E1_Id"), each.mine.size() > 1) << "memory keeps this copy's own";
  }
}

// Two copies of the game hold a record of a list, and each takes it in a commit: one does. A record may be there twice,
// as two troops of a kind are, and this copy may have added one that it has not committed yet.
TEST_F(PreferencesTest, OfTheCopiesThatHoldARecordOneTakesIt) {
  using Records = std::vector<std::vector<PreferencesFile::StoredValue>>;
  const auto setRecords = [](const Records& records) { Preferences::SetMergedRecords("E", {"_Id"}, records); };
  struct Case {
    Records before;                  // as this copy committed it
    PreferencesFile::Values theirs;  // once the other copy took or added records
    Records added;                   // by this copy since
    std::vector<bool> taken;         // of as many tries to take "a"
    PreferencesFile::Values stored;
  };
  const Case cases[] = {
      {{{"a"}}, {{"E0_Id", "a"}}, {}, {true}, {}},
      {{{"a"}}, {}, {}, {false}, {}},
      {{{"a"}, {"a"}}, {{"E0_Id", "a"}}, {}, {true, false}, {}},
      {{{"a"}}, {}, {{"a"}}, {true, false}, {}},
      {{{"a"}}, {{"E0_Id", "a"}}, {{"a"}}, {true, true}, {}},
      {{}, {{"E0_Id", "x"}}, {{"a"}}, {true}, {{"E0_Id", "x"}}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case& each = cases[i];
    Preferences::DeleteAll();
    Step();
    setRecords(each.before);
    Step();
    StoreTheirsAlone(each.theirs);
    Records mine = each.before;
    mine.insert(mine.end(), each.added.begin(), each.added.end());
    setRecords(mine);
    std::vector<bool> taken;
    EXPECT_TRUE(Preferences::CommitWith([&] {
      for (size_t tries = 0; tries < each.taken.size(); ++tries) {
        taken.push_back(Preferences::TakeRecord("E", {"_Id"}, {"a"}));
      }
      std::erase(mine, std::vector<PreferencesFile::StoredValue>{"a"});
      setRecords(mine);
    }));
    EXPECT_EQ(taken, each.taken);
    EXPECT_EQ(OnDisk(), each.stored) << "at once";
  }
}

// What is changed on the strength of what the file holds waits while another copy commits, but not for a disk that
// refuses: the run goes on from memory then.
TEST_F(PreferencesTest, AChangeOnWhatTheFileHoldsWaitsOnlyForAnotherCopy) {
  Preferences::SetString("id", "mine");
  Step();
  PreferencesFile(path).Commit({{"id", "theirs"}}, {"id"});
  {
    const OtherCopyCommitting other(path);
    ASSERT_TRUE(other.IsHolding());
    EXPECT_FALSE(Preferences::CommitWith([] { ADD_FAILURE() << "it ran while the file was held"; }));
  }
  std::optional<PreferencesFile::StoredValue> seen;
  EXPECT_TRUE(Preferences::CommitWith([&] {
    seen = Preferences::GetStored("id");
    Preferences::SetInt("count", 1);
    Preferences::Save();  // none of its own inside
  }));
  EXPECT_EQ(seen, PreferencesFile::StoredValue("theirs"));
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"id", "theirs"}, {"count", 1}}));

  data.Write("file", "");
  options.dataFolder = data / "file/below";
  Restart();
  Preferences::SetString("id", "mine");
  bool isTaken = false;
  EXPECT_TRUE(Preferences::CommitWith([&] {
    seen = Preferences::GetStored("id");
    isTaken = Preferences::TakeRecord("E", {"_Id"}, {"a"});
  }));
  EXPECT_EQ(seen, PreferencesFile::StoredValue("mine"));
  EXPECT_TRUE(isTaken);
  EXPECT_TRUE(Preferences::HasUnsavedChanges());
}

// A copy that reads keeps a commit from ending, though not from beginning. What a change did on the strength of what
// the file held would then be undone while the file still holds the record that it took, for another copy to take
// again: so it runs only once no reader is left, and the answer says what the file holds.
TEST_F(PreferencesTest, AChangeOnWhatTheFileHoldsWaitsForAnotherCopyThatReads) {
  const auto take = [] {
    if (!Preferences::TakeRecord("E", {"_Id"}, {"a"})) return;
    Preferences::SetMergedRecords("E", {"_Id"}, {});
    Preferences::SetMergedInt("archers", Preferences::GetInt("archers") + 1, Preferences::MergeCount);
  };
  Preferences::SetMergedRecords("E", {"_Id"}, {{"a"}});
  Step();
  {
    const OtherCopyCommitting reader(path, OtherCopyCommitting::Stage::READING);
    ASSERT_TRUE(reader.IsHolding());
    EXPECT_FALSE(Preferences::CommitWith([&] {
      ADD_FAILURE() << "it ran while another copy read";
      take();
    }));
    EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"E0_Id", "a"}}));
    EXPECT_EQ(Preferences::GetInt("archers"), 0);
  }
  EXPECT_TRUE(Preferences::CommitWith(take));
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"archers", 1}}));
}

// Another copy may hold the file as this one begins, stopped in its commit even. This one goes on from nothing at
// once, reads what is stored as soon as that copy lets go, and commits what it changed meanwhile over that, never its
// empty start.
TEST_F(PreferencesTest, ARunThatBeginsWhileAnotherCopyHoldsTheFileReadsItOnceThatCopyLetsGo) {
  Preferences::SetInt("stickers", 3);
  Preferences::SetInt("tutorial", 1);
  Preferences::SetString("groups", "a,");
  Preferences::SetInt("coins", 10);
  Quit();
  {
    OtherCopyCommitting other(path, OtherCopyCommitting::Stage::WRITING_OUT);
    ASSERT_TRUE(other.IsHolding());
    other.Stop();
    const auto started = std::chrono::steady_clock::now();
    Restart();
    EXPECT_FALSE(Preferences::HasRead());
    EXPECT_EQ(Preferences::GetInt("stickers"), 0);
    Preferences::SetInt("dress", 1);
    Preferences::SetDefaultInt("tutorial", 0);
    Preferences::SetMergedString("groups", "b,", Preferences::MergeList<','>);
    Preferences::SetMergedInt("coins", 5, Preferences::MergeCount);
    Step();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    StepFor(2);
    EXPECT_FALSE(Preferences::HasRead());
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
  }
  StepFor(0.5f);
  EXPECT_TRUE(Preferences::HasRead());
  EXPECT_EQ(Preferences::GetInt("stickers"), 3);
  EXPECT_EQ(Preferences::GetInt("tutorial"), 1);
  EXPECT_EQ(Preferences::GetInt("dress"), 1);
  EXPECT_EQ(Preferences::GetString("groups"), "a,b,");
  EXPECT_EQ(Preferences::GetInt("coins"), 15);
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{
                          {"stickers", 3}, {"tutorial", 1}, {"dress", 1}, {"groups", "a,b,"}, {"coins", 15}}));
}

// A run that ends while another copy holds the file, stopped even, waits for it a little and then leaves what it could
// not commit to the next start, which takes it in over what other copies stored meanwhile, as this run would have
// merged it, and only once: also where a start was killed between that commit and removing the file.
TEST_F(PreferencesTest, ARunThatEndsWhileAnotherCopyHoldsTheFileLeavesItsChangesToTheNextStart) {
  const auto setAll = [](int coins, std::string groups,
                         const std::vector<std::vector<PreferencesFile::StoredValue>>& events) {
    Preferences::SetMergedInt("coins", coins, Preferences::MergeCount);
    Preferences::SetMergedString("groups", std::move(groups), Preferences::MergeList<','>);
    Preferences::SetMergedRecords("E", {"_Id"}, events);
  };
  Preferences::NameMerge("list ,", Preferences::MergeList<','>);
  Preferences::SetInt("stickers", 1);
  Preferences::SetInt("hint", 1);
  setAll(10, "a,", {{"a"}});
  Step();
  Preferences::SetInt("stickers", 2);
  Preferences::DeleteKey("hint");
  Preferences::SetDefaultFloat("volume", 0.5f);
  setAll(15, "a,b,", {{"a"}, {"b"}});
  {
    OtherCopyCommitting other(path, OtherCopyCommitting::Stage::WRITING_OUT);
    ASSERT_TRUE(other.IsHolding());
    other.Stop();
    const auto started = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  }
  // Said as the wait begins, where whoever runs the game sees it, as the end is later than they expect.
  EXPECT_THAT(TakeWarnings(), testing::ElementsAre(testing::HasSubstr("waiting for it up to 3 seconds"),
                                                   testing::HasSubstr("found is kept in")));
  const std::filesystem::path folder = data / Preferences::PENDING_FOLDER;
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
  const std::filesystem::path kept = std::filesystem::directory_iterator(folder)->path();
  const std::optional<std::string> keptBytes = Files::Read(kept);
  PreferencesFile(path).Commit({{"coins", 12}, {"groups", "a,c,"}, {"E0_Id", "a"}, {"E1_Id", "c"}},
                               {"coins", "groups", "E0_Id", "E1_Id"});

  const PreferencesFile::Values taken{{"stickers", 2}, {"volume", 0.5f}, {"coins", 17}, {"groups", "a,c,b,"},
                                      {"E0_Id", "a"},  {"E1_Id", "c"},   {"E2_Id", "b"}};
  const auto expectTaken = [&] {
    PreferencesFile::Values stored = OnDisk();
    std::erase_if(stored, [](const auto& entry) { return entry.first.starts_with("Preferences_"); });
    EXPECT_EQ(stored, taken);
  };
  {
    // A start while another copy reads shows the values and the lists at once; the count waits to be taken in.
    const OtherCopyCommitting reader(path, OtherCopyCommitting::Stage::READING);
    ASSERT_TRUE(reader.IsHolding());
    Restart();
    Step();
    EXPECT_EQ(Preferences::GetInt("stickers"), 2);
    EXPECT_EQ(Preferences::GetString("groups"), "a,c,b,");
    EXPECT_EQ(Preferences::GetInt("coins"), 12);
    EXPECT_TRUE(std::filesystem::exists(kept));
    // What it only shows is still kept for the next start, so its end neither waits nor keeps it again.
    const auto quitting = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - quitting, std::chrono::seconds(1));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    Restart();
    Step();
  }
  StepFor(0.5);
  EXPECT_EQ(Preferences::GetInt("coins"), 17);
  expectTaken();
  EXPECT_FALSE(std::filesystem::exists(kept));

  Files::Write(kept, *keptBytes);  // as a start that was killed before it removed the file would leave it
  for (int start = 0; start < 2; ++start) {
    Restart();
    Step();
    expectTaken();
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_EQ(OnDisk().size(), taken.size());
}

TEST(MergeCountTest, AppliesThisRunsChangeToWhatTheFileHolds) {
  struct Case {
    int32_t stored, base, mine, merged;
  };
  const Case cases[] = {
      {10, 10, -3, -3},              // nothing else changed it: as it is
      {15, 10, 15, 20},              // both added 5
      {2, 10, 5, 0},                 // both spent: never below 0
      {INT32_MAX, 0, 5, INT32_MAX},  // nor past the largest
      {0, 7, 9, 2},                  // the other deleted it
  };
  for (const Case& each : cases) {
    EXPECT_EQ(Preferences::MergeCount(each.stored, each.base, each.mine), each.merged)
        << each.stored << " | " << each.base << " | " << each.mine;
  }
}

// The other copy may be stopped in the middle of its commit, for as long as anyone likes, and a frame never waits for a
// copy that is.
TEST_F(PreferencesTest, WhileAnotherCopyCommitsAFrameGoesOnQuietlyAndWarnsOnlyWhenThatLasts) {
  Preferences::SetInt("stickers", 1);
  Step();
  {
    OtherCopyCommitting other(path);
    ASSERT_TRUE(other.IsHolding());
    other.Stop();
    Preferences::SetInt("stickers", 2);
    const auto started = std::chrono::steady_clock::now();
    Step();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(50));
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
    StepFor(2);
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    EXPECT_TRUE(Preferences::HasUnsavedChanges());
  }
  StepFor(0.5f);
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"stickers", 2}}));
  EXPECT_FALSE(Preferences::HasUnsavedChanges());

  const OtherCopyCommitting other(path);
  Preferences::SetInt("stickers", 3);
  StepFor(6);
  EXPECT_THAT(TakeWarnings(), OneWith("Cannot save progress"));
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"stickers", 2}}));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNeverReplacesAnEarlierOne) {
  Preferences::SetInt("stickers", 3);
  Quit();
  const std::string truncated = Files::Read(path)->substr(0, 5000);
  for (const std::string& damage : {truncated, std::string(200, 'x')}) {
    data.Write("preferences.db", damage);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("stickers"));
    EXPECT_THAT(TakeWarnings(), OneWith("is damaged"));
  }
  Preferences::SetInt("stickers", 1);
  Restart();
  EXPECT_EQ(Preferences::GetInt("stickers"), 1);
  EXPECT_EQ(Files::Read(path + ".damaged"), truncated);
  EXPECT_EQ(Files::Read(path + ".damaged-2"), std::string(200, 'x'));
}

TEST_F(PreferencesTest, AFullDiskWarnsOnceKeepsWhatWasStoredAndCatchesUpLater) {
  Preferences::SetInt("stickers", 1);
  Step();
  data.Write("note", "old");
  bool wasNoteWritten = false;
  {
    const FullDisk full;
    Preferences::SetInt("stickers", 2);
    StepFor(5);
    wasNoteWritten = Files::Write(data / "note", "new");
  }
  EXPECT_THAT(TakeWarnings(), OneWith("Cannot save progress"));
  EXPECT_EQ(Preferences::GetInt("stickers"), 2);
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"stickers", 1}}));
  EXPECT_FALSE(wasNoteWritten);
  EXPECT_EQ(Files::Read(data / "note"), "old");
  StepFor(3);
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"stickers", 2}}));
}

// Under `ulimit -f` a commit that would make the file larger than the process may fails with the system's reason, and
// the file keeps what it held.
TEST_F(PreferencesTest, ACommitPastTheSizeLimitGivesTheSystemsReasonAndKeepsWhatWasStored) {
  Preferences::SetInt("stickers", 1);
  Step();
  {
    const FullDisk limit(std::filesystem::file_size(path) + 512);
    Preferences::SetString("reply", std::string(1 << 16, 'x'));
    StepFor(3);
  }
  EXPECT_THAT(TakeWarnings(), OneWith("File too large"));
  EXPECT_EQ(OnDisk(), (PreferencesFile::Values{{"stickers", 1}}));
  StepFor(3);
  EXPECT_EQ(OnDisk().size(), 2u);
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeLeavesTheRunInMemory) {
  data.Write("file", "");
  options.dataFolder = data / "file/below";
  Restart();
  Preferences::SetInt("stickers", 2);
  Step();
  EXPECT_EQ(Preferences::GetInt("stickers"), 2);
  EXPECT_EQ(TakeWarnings().size(), 2u);
}

}  // namespace
