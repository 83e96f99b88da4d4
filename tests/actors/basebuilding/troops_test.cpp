#include "actors/basebuilding/base_fixture.h"
#include "platform/storage/preferences_file.h"
#include "support/other_copy.h"

namespace {

class TroopsTest : public BaseFixture {
 protected:
  static std::pair<int, int> Archers() { return {Archer()._numStock, Archer()._numSuspended}; }
  static int StoredArchers() { return Preferences::GetInt("Archer_numStock"); }

  // Another copy of the game on the same folder, which loaded this copy's training, gives its troop as it comes due
  // there.
  void AnotherCopyGivesTheTraining() {
    std::set<std::string> keys{"Archer_numStock"};
    for (const char* part : {"_Id", "_StartTime", "_Time"}) keys.insert(Format("TimeEvent_0{}", part));
    PreferencesFile(data / "preferences.db").Commit({{"Archer_numStock", 1}}, keys);
  }
  // At the end of the run: the troops stored, and no training left.
  void ExpectStoredAtTheEnd(int archers) {
    Quit();
    const PreferencesFile::Values stored = PreferencesFile(data / "preferences.db").Load();
    EXPECT_EQ(stored.at("Archer_numStock"), PreferencesFile::StoredValue(archers));
    EXPECT_FALSE(stored.contains("TimeEvent_0_Id"));
  }
};

TEST_F(TroopsTest, SuspendedTroopsReturnOneByOneAndStayInTheStoredStock) {
  Start();
  Troops().InstantlyAddTroop("Archer", 5);
  Troops().addTroop("Ghost");
  Archer().SuspendTroop(2);
  EXPECT_EQ(Troops()._pTotalNumberOfTroops(), 3);
  Archer().AddTroop(4);
  EXPECT_EQ(Archers(), std::pair(5, 1));
  Troops().DeductTroop("Archer");
  EXPECT_EQ(Archers(), std::pair(4, 0));
  EXPECT_EQ(StoredArchers(), 4);
  Troops().clearAllTroops();
  EXPECT_EQ(StoredArchers(), 0);
  EXPECT_EQ(Troops().getTroop("Ghost")->_numStock, 1);
}

TEST_F(TroopsTest, TheLastLevelMetOfTheLastEntryIsTheCap) {
  using enum TroopData::eTroopDisplayStatus;
  Start();
  EXPECT_EQ(Troops().getTroopCapacityByType(STANDARD), INT32_MAX);
  const auto barn = Buildings().CreateNewBuilding(STORAGE);
  for (const int capacity : {0, 5, 5, 10}) {
    EXPECT_EQ(Troops().getTroopCapacityByType(TYPE_1), capacity);
    barn->LevelUp();
  }
}

TEST_F(TroopsTest, TrainingNeedsBuildingsMoneyRoomAndAFreeSlot) {
  Start();
  TroopData& elite = *Troops().getTroop("EliteArcher");
  EXPECT_EQ(elite.getNameOfBuildingFromRequirementsNotMet(), "STORAGE");
  EXPECT_FALSE(Archer()._pCanPlayerTrainThisTroop());
  CurrencyOf(NORMAL_1).AddToCurrency(5);
  EXPECT_TRUE(Archer()._pCanPlayerTrainThisTroop());

  Buildings().CreateNewBuilding(STORAGE)->_buildingLevel = 2;
  elite.AddTroop(4);
  EXPECT_TRUE(elite._pCanPlayerTrainThisTroop());
  Troops().StartTraining(2, &elite);
  EXPECT_TRUE(TimeManager::Instance()->HasTimeEvent("Slot_2_EliteArcher"));
  EXPECT_EQ(Troops().getTroopInTraining(), &elite);
  EXPECT_FALSE(Archer()._pCanPlayerTrainThisTroop());
  Wait(5);
  EXPECT_EQ(elite.getTrainingProgress(), 0.5f);
  Wait(5);
  EXPECT_EQ(elite._numStock, 5);
  EXPECT_FALSE(elite._pCanPlayerTrainThisTroop());
}

TEST_F(TroopsTest, OddNamesTrainAndUnknownOnesChangeNothing) {
  Start();
  for (const char* name : {"Odd_{0}", "Ghost", "Nobody", ""}) Troops().StartTraining(name);
  for (const char* id : {"Slot_x_Archer", "Slot_", "STORAGE^1^Upgrade"}) TroopManager::OnTimeEvent(id);
  Wait(1);
  EXPECT_EQ(Preferences::GetInt("Odd_{0}_numStock"), 1);
  EXPECT_EQ(Troops()._pTotalNumberOfTroops(), 1);
  EXPECT_EQ(Troops().getTroop("Ghost")->_numStock, 0);
}

TEST_F(TroopsTest, TheTutorialSetsTheRealTroopsAside) {
  Start();
  Archer().AddTroop(7);
  Archer().SuspendTroop(3);
  Troops().startTutorialMode();
  Troops().InstantlyAddTroop("Archer", 2);
  Troops().InstantlyFinishTraining("Archer");
  EXPECT_EQ(Archers(), std::pair(1, 0));
  EXPECT_EQ(StoredArchers(), 7);
  Troops().SuspendTroop("Archer");
  Troops().endTutorialMode();
  EXPECT_EQ(Archers(), std::pair(9, 3));

  Troops().startTutorialMode();
  Troops().addTroop("Archer");
  TroopManager::GotTutorialFreebie();
  RestartAfter(0);
  Start("", Check::IS_LATE);
  Troops().startTutorialMode();
  Troops().startInitialising();
  EXPECT_EQ(Archers(), std::pair(0, 0));
  Troops().endTutorialMode();
  EXPECT_EQ(Archers(), std::pair(10, 0));
  EXPECT_TRUE(*TroopManager::HAS_GOTTEN_TUTORIAL_FREEBIE);
  EXPECT_EQ(Preferences::GetInt("TutorialFreebie"), 1);
}

TEST_F(TroopsTest, RunsWithoutAValidatedTimeLoseNoTroops) {
  Start();
  Archer().AddTroop(50);
  Troops().StartTraining("EliteArcher");
  Troops().StartTraining("Archer");

  RestartAfter(15);
  Start("", Check::FAILS);
  Troops().HandleTimeEvents();
  Troops().addTroop("Archer");
  Troops().InstantlyFinishTraining("Archer");
  EXPECT_EQ(StoredArchers(), 50);

  for (int run = 0; run < 2; ++run) {
    RestartAfter(60);
    Start();
    EXPECT_EQ(Archer()._numStock, 51);
    EXPECT_EQ(Troops().getTroop("EliteArcher")->_numStock, 1);
  }
}

// A training that completed before the counts were loaded waits in the stored list while another copy of the game holds
// the file as they load, and is taken a second after it lets go, in the same run.
TEST_F(TroopsTest, ATrainingThatWaitsForAnotherCopyIsTakenInTheSameRun) {
  Preferences::SetString(Format("{}0", TroopManager::TIME_EVENT_PREFIX), "Slot_0_Archer");
  Step();
  {
    const OtherCopyCommitting other(data / "preferences.db");
    ASSERT_TRUE(other.IsHolding());
    Start();
    EXPECT_EQ(Archer()._numStock, 0);
  }
  StepFor(1.5);
  EXPECT_EQ(Archer()._numStock, 1);
  ExpectStoredAtTheEnd(1);
  EXPECT_FALSE(
      PreferencesFile(data / "preferences.db").Load().contains(Format("{}0", TroopManager::TIME_EVENT_PREFIX)));
}

// Another copy of the game on the same folder loaded the same training and applied it a moment before this one, as it
// came due there: the troop counts once. The next training, which the file still holds, is this copy's to apply.
TEST_F(TroopsTest, ATrainingThatAnotherCopyAppliedCountsOnce) {
  Start();
  Troops().StartTraining("Archer");
  Step();
  AnotherCopyGivesTheTraining();
  Wait(31);
  EXPECT_FALSE(Archer()._pIsTraining());
  Troops().StartTraining("Archer");
  Wait(31);
  ExpectStoredAtTheEnd(2);
}

// Another copy of the game on the same folder, which showed the same training, gave its troop as it came due there, and
// this copy, which still shows it, finishes it at once: the troop counts once. A training of this copy's own, which the
// file holds, still gives one, and nothing is given while another copy holds the file.
TEST_F(TroopsTest, AnInstantFinishOfATrainingThatAnotherCopyGaveCountsOnce) {
  Start();
  Troops().StartTraining("Archer");
  Step();
  AnotherCopyGivesTheTraining();
  ASSERT_TRUE(Archer()._pIsTraining());
  EXPECT_TRUE(Troops().InstantlyFinishTraining("Archer"));
  EXPECT_FALSE(Archer()._pIsTraining());

  Troops().StartTraining("Archer");
  Step();
  {
    const OtherCopyCommitting other(data / "preferences.db");
    ASSERT_TRUE(other.IsHolding());
    EXPECT_FALSE(Troops().InstantlyFinishTraining("Archer"));
    EXPECT_TRUE(Archer()._pIsTraining());
  }
  EXPECT_TRUE(Troops().InstantlyFinishTraining("Archer"));
  ExpectStoredAtTheEnd(2);
}

}  // namespace
