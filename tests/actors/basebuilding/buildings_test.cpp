/*
 * Tests the economy without a user interface: currencies, production, stores, upgrades, and what
 * the preferences hold between runs. Progress comes from the clock: Wait and RestartAfter move the
 * date, and a building turns the time since its last update into resources. Upgrades complete as
 * time events, which are kept as numbered pending entries until a manager can apply them. The
 * later tests write to the preferences file as a second copy of the game would, then check that
 * both copies' changes survive and that nothing counts twice. A step or Quit brings this copy's
 * changes into the file.
 */
#include "actors/basebuilding/base_fixture.h"
#include "actors/basebuilding/pending_time_events.h"
#include "platform/storage/preferences_file.h"
#include "support/other_copy.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class BuildingsTest : public BaseFixture {
 protected:
  static std::vector<int> Ids() {
    std::vector<int> ids;
    for (const auto& building : Buildings().getAllBuildingInstances()) ids.push_back(building->_uniqueId);
    return ids;
  }

  // One whose production clock is running.
  Handle<BuildingInstance> Build(EBuildingType type) {
    const Handle<BuildingInstance> building = Buildings().CreateNewBuilding(type);
    Wait(0);
    return building;
  }
};

TEST_F(BuildingsTest, ACurrencyKeepsToItsLimitAndStoresEachChange) {
  Currency& gold = CurrencyOf(PREMIUM);
  int changes = 0;
  gold.onChangeCallback = [&] { ++changes; };
  gold.AddToCurrency(80);
  gold.AddToCurrency(-5);
  // A limit of 0 means no limit, so the 80 stay.
  gold.setLimit(0);
  EXPECT_EQ(Amount(PREMIUM), 80);
  gold.setLimit(50);
  EXPECT_TRUE(gold._pIsMaxedOut());
  // The lower limit caps what can be spent at 50, which is why taking 51 fails, but setting it
  // does not rewrite the stored 80.
  EXPECT_EQ(Preferences::GetInt("PREMIUM"), 80);
  EXPECT_FALSE(gold.SubtractFromCurrency(51));
  EXPECT_TRUE(gold.SubtractFromCurrency(10));
  gold.AddToCurrency(INT32_MAX);
  // Counted are the 80 added, the 10 taken and the refill to the limit. The negative amount, the
  // refused withdrawal and the limits are no changes.
  EXPECT_EQ(changes, 3);

  Restart();
  EXPECT_EQ(Amount(PREMIUM), 50);
  CurrencyOf(PREMIUM).AddToCurrency(INT32_MAX);
  // The negative of INT32_MIN does not fit into an int, so simply subtracting it would overflow.
  // The call succeeds and leaves the amount alone.
  EXPECT_TRUE(CurrencyOf(PREMIUM).SubtractFromCurrency(INT32_MIN));
  EXPECT_EQ(Amount(PREMIUM), INT32_MAX);
}

TEST_F(BuildingsTest, NamesAreLocalisedWhereThereIsAText) {
  content.Write("texts/localisation.txt", R"({"localisation": {"Languages": {"list": "EN"},
    "Currencies": {"PREMIUM": {"EN": "Gems"}}, "BuildingNames": {"STORAGE": {"EN": "Barn"}},
    "TroopNames": {"Archer": {"EN": "Bowman"}}}})");
  Start();
  EXPECT_EQ(CurrencyOf(PREMIUM)._pLocalisedName(), "Gems");
  EXPECT_EQ(CurrencyOf(CLICKS)._pLocalisedName(), "CLICKS");
  EXPECT_EQ(Buildings().getLocalBuildingName(STORAGE), "Barn");
  // A building without a text gives nullopt, whereas currencies and troops fall back on their own
  // name.
  EXPECT_EQ(Buildings().getLocalBuildingName(PREMIUM_GENERATOR), std::nullopt);
  EXPECT_EQ(Troops().getLocalisedTroopName("Archer"), "Bowman");
  EXPECT_EQ(Troops().getLocalisedTroopName("Nobody"), "Nobody");
}

TEST_F(BuildingsTest, TimeBuildsUpUntilItYieldsAUnit) {
  Start();
  Build(RESOURCE_1_GENERATOR);
  Wait(5);
  EXPECT_EQ(Amount(NORMAL_1), 0);
  // One unit takes 6 seconds. The 5 seconds that yielded nothing are not lost, and one more
  // completes the unit.
  Wait(1);
  EXPECT_EQ(Amount(NORMAL_1), 1);
  Wait(6000);
  // 6000 seconds make 1000 units in a single update. With automatic collection the store's cap of
  // 100 does not hold them back.
  EXPECT_EQ(Amount(NORMAL_1), 1001);
}

TEST_F(BuildingsTest, AStoreFillsToItsCapAndWaitsToBeCollected) {
  Start(BY_HAND);
  const auto mine = Build(RESOURCE_1_GENERATOR);
  const auto withoutStore = Build(RESOURCE_2_GENERATOR);
  Wait(120);
  // Two minutes store 20, which is not yet reported as worth collecting; 6 seconds later it is 21,
  // and that is.
  EXPECT_FALSE(mine->_pHasUncollectedResources());
  Wait(6);
  EXPECT_TRUE(mine->_pHasUncollectedResources());
  Wait(600);
  const int64_t filledAt = mine->_lastStoresUpdate;
  Wait(60);
  // A full store leaves its clock where it is.
  EXPECT_EQ(mine->_lastStoresUpdate, filledAt);
  EXPECT_THAT(withoutStore->_currentStoredResources, IsEmpty());
  EXPECT_EQ(Amount(NORMAL_1), 0);

  mine->CollectResources();
  // Collecting restarts the clock: 6 seconds give one unit, and the minute spent full is not made
  // up for.
  Wait(6);
  EXPECT_EQ(Amount(NORMAL_1), 100);
  EXPECT_EQ(mine->getResourceStorage(NORMAL_1)._value, 1);

  int store = 80;
  // The arguments are the store, the rate per minute, the cap and the seconds. A store above its
  // cap, 80 against 30, is brought down to it.
  EXPECT_TRUE(BuildingInstance::updateStoresFor(store, 10, 30, 6));
  EXPECT_EQ(store, 30);
}

TEST_F(BuildingsTest, HugeAmountsSaturate) {
  Start(R"("useGlobalCap": true,)");
  int store = 5;
  // A cap of 0 means none, so the int range is the only bound here.
  EXPECT_TRUE(BuildingInstance::updateStoresFor(store, INT32_MAX, 0, 1e11));
  EXPECT_EQ(store, INT32_MAX);

  const auto barn = Build(STORAGE);
  for (int i = 0; i < 2; ++i) barn->changeCurrencyStorage(CLICKS, INT32_MAX);
  EXPECT_EQ(barn->getResourceStorage(CLICKS)._value, INT32_MAX);
  // Two stores at the second level hold 2000000000 each. The sum of 4000000000 must stop at
  // INT32_MAX and not wrap round to a negative cap.
  Buildings().upgradeBuilding(barn);
  Buildings().upgradeBuilding(Build(STORAGE));
  EXPECT_EQ(CurrencyOf(NORMAL_1)._displayMax, INT32_MAX);

  // 21 * 1.5 = 31.5 goes up to 35, the next multiple of 5, although 30 is closer. A step of 0
  // gives 0 and must not divide.
  EXPECT_EQ(BuildingManager::toNearest(21, 1.5f, 5), 35);
  EXPECT_EQ(BuildingManager::toNearest(21, 1.5f, 0), 0);
}

TEST_F(BuildingsTest, StorageSetsTheGlobalOrTheLocalCaps) {
  // Types are separated by colons and the ids of one type by commas: one generator with id 1 and
  // two stores with ids 2 and 3.
  Preferences::SetString("BuildingInstances", "RESOURCE_1_GENERATOR1:STORAGE2,3");
  Start(R"("useGlobalCap": true,)");
  EXPECT_EQ(CurrencyOf(NORMAL_1)._displayMax, 100);
  Buildings().RemoveBuilding(Buildings().getBuildingInstance(3));
  // Each store adds 50 and the generator's own storage does not count, so removing one of the two
  // stores takes 50 off.
  EXPECT_EQ(CurrencyOf(NORMAL_1)._displayMax, 50);

  RestartAfter(0);
  Start(R"("useLocalCap": true,)");
  EXPECT_EQ(CurrencyOf(NORMAL_1)._displayMax, 0);
  // With local caps the currency has no limit of its own, and the generator's is the 50 of the
  // remaining store instead of its own 100.
  EXPECT_EQ(Buildings().getBuildingInstance(1)->getMaxStorage(NORMAL_1), 50);
}

TEST_F(BuildingsTest, AnUpgradeTakesTheBalancedTime) {
  Start(R"("GLOBAL_COST_BALANCE_MODIFIER": 1.5, "GLOBAL_TIME_BALANCE_MODIFIER": 0.5,)");
  const auto mine = Build(RESOURCE_1_GENERATOR);
  CurrencyOf(NORMAL_1).AddToCurrency(3);
  // The price is 3 * 1.5 = 4.5, which is charged as 4: 3 is too little and 4 is enough.
  EXPECT_FALSE(mine->_pCanPlayerAffordUpgrade());
  CurrencyOf(NORMAL_1).AddToCurrency(1);
  EXPECT_TRUE(mine->_pCanPlayerAffordUpgrade());

  Buildings().StartUpgrade(mine->_uniqueId);
  Wait(11);
  // 45 * 0.5 = 22.5 seconds become 22, so 11 seconds are exactly half and another 11 complete it.
  EXPECT_EQ(mine->_pUpgradeProgess(), 0.5f);
  EXPECT_EQ(Buildings().getFirstBuildingUpgradeInProgress(), mine);
  Wait(11);
  EXPECT_EQ(Preferences::GetInt(Format("RESOURCE_1_GENERATOR^{}^Level", mine->_uniqueId)), 1);

  // The third level needs a store at level 1. There is none yet, and the requirement of
  // PREMIUM_GENERATOR at 0 is not reported.
  EXPECT_EQ(mine->getNameOfBuildingFromRequirementsNotMet(), "STORAGE");
  const auto barn = Build(STORAGE);
  Buildings().StartUpgrade(barn);
  // Finishes the upgrade that is already running, which must give one level in total.
  Buildings().InstantlyUpgradeBuilding(barn);
  Wait(1);
  EXPECT_EQ(barn->_buildingLevel, 1);
  EXPECT_TRUE(mine->_pHaveBuildingRequirementsForNextLevelBeenMet());
  // The store has reached its last level, so no upgrade begins.
  Buildings().StartUpgrade(barn);
  EXPECT_FALSE(barn->_pIsUpgrading());
}

TEST_F(BuildingsTest, DamagedStorageLoadsAsFarAsItIsSound) {
  Preferences::SetString("BuildingInstances", "STORAGE3,x:PREMIUM_GENERATOR4:junk::RESOURCE_1_GENERATOR52,7");
  Preferences::SetInt("STORAGE^3^Level", INT32_MAX);
  Preferences::SetInt("STORAGE^0^Level", -4);
  Preferences::SetLong("RESOURCE_1_GENERATOR^52^LastUpdate", INT64_MIN);
  Preferences::SetLong("RESOURCE_1_GENERATOR^7^LastUpdate", INT64_MAX);
  Preferences::SetInt("RESOURCE_1_GENERATOR^7^NORMAL_1", -9);
  Start();
  // The undefined type and the junk are dropped, and the id x reads as 0. The ids come in the
  // order of the type definitions, not of the string, so the generators are first.
  EXPECT_THAT(Ids(), ElementsAre(52, 7, 3, 0));
  // Levels far outside the range must not lead to a read beyond the list of levels.
  for (const int id : {3, 0}) {
    EXPECT_TRUE(Buildings().getBuildingInstance(id)->_pHasStorage());
    EXPECT_EQ(Buildings().getBuildingInstance(id)->getNextLevel(), nullptr);
  }
  Wait(0);
  Wait(6);
  // One unit from each generator. The extreme dates bring no production for past ages, and the
  // stored -9 takes nothing away.
  EXPECT_EQ(Amount(NORMAL_1), 2);
  EXPECT_FALSE(Buildings().CreateNewBuilding(PREMIUM_GENERATOR));

  Restart();
  // There is one field for each defined type, in the order of the definitions. The two types
  // without buildings leave their fields empty, which gives the three colons in a row.
  EXPECT_EQ(Preferences::GetString("BuildingInstances"), "RESOURCE_1_GENERATOR52,7:::STORAGE3,0");
}

TEST_F(BuildingsTest, OnlyABuildingThatStoresIsCreditedWithTimeAway) {
  Start();
  for (const EBuildingType type : {RESOURCE_1_GENERATOR, RESOURCE_2_GENERATOR, RESOURCE_3_GENERATOR}) Build(type);
  RestartAfter(600);
  Start();
  StepFor(1.3);
  // Ten minutes at 10 give 100. The second generator would have made 600, but it has no store, so
  // its time away is not credited.
  EXPECT_EQ(Amount(NORMAL_1), 100);
  EXPECT_EQ(Amount(NORMAL_2), 0);
}

TEST_F(BuildingsTest, ACurrencysCallbackMayRemoveTheBuildingThatPays) {
  for (const char* settings : {"", BY_HAND}) {
    RestartAfter(0);
    Start(settings);
    const auto mine = Build(RESOURCE_1_GENERATOR);
    const std::string key = mine->getSaveString("LastUpdate");
    Buildings().StartUpgrade(mine);
    const std::string upgrade = mine->_pUpgradeEventString();
    // Runs in the middle of the payment, so the building disappears while its own update or
    // collection is still at work. The manager must not touch it afterwards.
    CurrencyOf(NORMAL_1).onChangeCallback = [&] { Buildings().RemoveBuilding(mine); };
    Wait(12);
    // With automatic collection the Wait has already paid and removed the building; by hand the
    // payment happens here.
    if (mine) mine->CollectResources();
    EXPECT_FALSE(mine);
    EXPECT_FALSE(Preferences::HasKey(key));
    // The removal has to cancel the running upgrade too, or its event would later come due for a
    // building that is gone.
    EXPECT_FALSE(TimeManager::Instance()->HasTimeEvent(upgrade));
  }
}

TEST_F(BuildingsTest, RunsWithoutAValidatedTimeLoseNothing) {
  Start();
  const auto first = Buildings().CreateNewBuilding(RESOURCE_1_GENERATOR);
  const int id = first->_uniqueId;
  Buildings().StartUpgrade(first);
  Buildings().StartUpgrade(Buildings().CreateNewBuilding(STORAGE));

  for (const int away : {1, 60}) {  // one upgrade completes in each
    RestartAfter(away);
    // The time cannot be validated, so the managers do not take in the stored buildings. The
    // upgrades that come due must stay pending, and the calls below find nothing to handle.
    Start("", Check::FAILS);
    EXPECT_NE(Buildings().CreateNewBuilding(RESOURCE_1_GENERATOR)->_uniqueId, id);  // in spite of the same seed
    Buildings().HandleTimeEvents();
    EXPECT_EQ(Buildings().HandleOneTimeEvent(), std::nullopt);
  }

  RestartAfter(0);
  Start();
  // The buildings created during the failed runs were not stored, and the original two are intact.
  EXPECT_THAT(Ids(), SizeIs(2));
  EXPECT_EQ(Buildings().getHighestLevelOfBuildingType(STORAGE), 0);
  // Events are handed out in the order in which they completed, so the store comes before the mine
  // with its 45 seconds.
  EXPECT_THAT(*Buildings().HandleOneTimeEvent(), testing::StartsWith("STORAGE^"));
  Buildings().HandleTimeEvents();
  EXPECT_EQ(Buildings().getHighestLevelOfBuildingType(STORAGE), 1);
  EXPECT_EQ(Buildings().getBuildingInstance(id)->_buildingLevel, 1);
  EXPECT_FALSE(Preferences::HasKey("Event_0"));
}

TEST_F(BuildingsTest, WhatCompletesJustBeforeLoadingCountsOnceForEachManager) {
  Preferences::SetString("BuildingInstances", "STORAGE3");
  Preferences::SetString("Event_0", "PREMIUM_GENERATOR^1^Upgrade");
  Preferences::SetString("TroopEvent_0", "Slot_1_Archer");
  Start("", Check::IS_LATE);
  // Both managers hear each event and must pick out their own: buildings by the id with carets,
  // troops by the slot name.
  TimeManager::Instance()->OnTimeEvent.Raise("STORAGE^3^Upgrade");
  TimeManager::Instance()->OnTimeEvent.Raise("Slot_0_Archer");
  Troops().startInitialising();
  Buildings().startInitialising();
  // One archer from the stored event and one from the event raised before the start.
  EXPECT_EQ(Archer()._numStock, 2);

  EXPECT_EQ(Preferences::GetString("Event_0"), "PREMIUM_GENERATOR^1^Upgrade");
  // Removes the event of the undefined type and closes the gap, so the store's event moves to
  // index 0. Index 2 stays free, since the troop's event was never filed among the buildings'.
  Buildings().cleanTimeEventList();
  EXPECT_EQ(Preferences::GetString("Event_0"), "STORAGE^3^Upgrade");
  EXPECT_FALSE(Preferences::HasKey("Event_2"));
  Buildings().HandleTimeEvents();
  EXPECT_EQ(Buildings().getHighestLevelOfBuildingType(STORAGE), 1);
}

// Two copies of the game load the events that completed before their managers could apply them, and the other copy
// applies them first: they count once, and there is nothing left here to announce.
TEST_F(BuildingsTest, PendingEventsThatAnotherCopyAppliedCountOnce) {
  Preferences::SetString("BuildingInstances", "STORAGE3");
  Preferences::SetString("Event_0", "STORAGE^3^Upgrade");
  Preferences::SetString("TroopEvent_0", "Slot_0_Archer");
  Start("", Check::IS_LATE);
  // The second argument lists the keys to write, and a listed key without a value in the first is
  // removed. So the level and the stock go in and both pending events go out in one commit.
  PreferencesFile(data / "preferences.db")
      .Commit({{"Archer_numStock", 1}, {"STORAGE^3^Level", 1}},
              {"Archer_numStock", "STORAGE^3^Level", "Event_0", "TroopEvent_0"});
  Troops().startInitialising();
  Buildings().startInitialising();
  EXPECT_EQ(Buildings().HandleOneTimeEvent(), std::nullopt);
  Buildings().HandleTimeEvents();
  Quit();
  const PreferencesFile::Values stored = PreferencesFile(data / "preferences.db").Load();
  // A second application would have stored 2.
  EXPECT_EQ(stored.at("Archer_numStock"), PreferencesFile::StoredValue(1));
  EXPECT_EQ(stored.at("STORAGE^3^Level"), PreferencesFile::StoredValue(1));
  EXPECT_FALSE(stored.contains("Event_0"));
  EXPECT_FALSE(stored.contains("TroopEvent_0"));
}

TEST_F(BuildingsTest, ASecondManagerGoesWithoutATrace) {
  Start();
  const auto barn = Build(STORAGE);
  const Handle<BuildingManager> second = Add<BuildingManager>();
  Step(2);
  // The extra manager removes itself and leaves the first one in charge, with its buildings.
  EXPECT_FALSE(second);
  EXPECT_EQ(Buildings().getFirstBuildingInstanceOfType(STORAGE), barn);
}

// Another copy of the game on the same folder stores its own changes after this one started and before it commits.
TEST_F(BuildingsTest, WhatAnotherCopyStoresMeanwhileStays) {
  Start();
  const int kept = Build(RESOURCE_1_GENERATOR)->_uniqueId;
  Buildings().InstantlyUpgradeBuilding(kept);
  CurrencyOf(PREMIUM).AddToCurrency(10);
  CurrencyOf(CLICKS).AddToCurrency(10);
  Troops().InstantlyAddTroop("Archer", 2);
  RestartAfter(0);
  Start();
  int built = -1;
  struct Case {
    std::string key;
    PreferencesFile::StoredValue theirs;
    std::function<void()> mine;
    PreferencesFile::StoredValue stored;
  };
  // Numbers are merged by difference: this copy started from 10 and added 5, so on top of their 15
  // it makes 20, and on top of their 4 it makes 9. The last case has no expected value here,
  // because the new id is known only after building.
  const Case cases[] = {
      {"PREMIUM", 15, [] { CurrencyOf(PREMIUM).AddToCurrency(5); }, 20},  // both earn
      {"CLICKS", 4, [] { CurrencyOf(CLICKS).AddToCurrency(5); }, 9},      // they spend
      {"Archer_numStock", 4, [] { Troops().InstantlyAddTroop("Archer", 1); }, 5},
      {Format("RESOURCE_1_GENERATOR^{}^Level", kept), 2, [] {}, 2},  // this copy leaves it as it found it
      {"BuildingInstances", Format("RESOURCE_1_GENERATOR{}:::STORAGE77", kept),
       [&] { built = Build(RESOURCE_2_GENERATOR)->_uniqueId; }, ""},
  };
  for (const Case& each : cases) {
    // Their value is written after this copy has loaded its own and before it makes its change, so
    // that the two must be merged on commit.
    PreferencesFile(data / "preferences.db").Commit({{each.key, each.theirs}}, {each.key});
    each.mine();
  }
  Quit();
  const PreferencesFile::Values stored = PreferencesFile(data / "preferences.db").Load();
  for (const Case& each : std::span(cases).first(4)) EXPECT_EQ(stored.at(each.key), each.stored) << each.key;
  // Lists are merged by id: their store and this copy's new generator are both in it.
  EXPECT_EQ(
      stored.at("BuildingInstances"),
      PreferencesFile::StoredValue(Format("RESOURCE_1_GENERATOR{}:RESOURCE_2_GENERATOR{}::STORAGE77", kept, built)));
}

// Another copy of the game on the same folder shows the same buildings and has produced for the next minute: it moved
// their clocks on and was credited. That minute yields nothing here, and the one after yields once.
TEST_F(BuildingsTest, AMinuteThatAnotherCopyProducedForYieldsOnce) {
  Start();
  const auto generator = Build(RESOURCE_1_GENERATOR);  // 10 a minute
  const auto mill = Build(RESOURCE_2_GENERATOR);       // 60 a minute, and stores nothing
  // Brings this copy's own changes into the file first, so that the commit below comes on top of
  // them.
  Step();
  const int64_t then = TimeManager::Instance()->GetCurrentTime().AddSeconds(60).ticks;
  const std::string clocks[] = {generator->getSaveString("LastUpdate"), mill->getSaveString("LastUpdate")};
  PreferencesFile(data / "preferences.db")
      .Commit({{clocks[0], then}, {clocks[1], then}, {"NORMAL_1", 10}, {"NORMAL_2", 60}},
              {clocks[0], clocks[1], "NORMAL_1", "NORMAL_2"});
  // The first minute ends at the clock that the other copy has stored, so it is worth nothing
  // here; the second gives 10 and 60 on top of their 10 and 60.
  Wait(60);
  Wait(60);
  Quit();
  const PreferencesFile::Values stored = PreferencesFile(data / "preferences.db").Load();
  EXPECT_EQ(stored.at("NORMAL_1"), PreferencesFile::StoredValue(20));
  EXPECT_EQ(stored.at("NORMAL_2"), PreferencesFile::StoredValue(120));
}

// Another copy of the game on the same folder shows the same store, collected by hand: it collected the first minute,
// and then produced the next into the store. Each minute is collected once, there or here, and nothing is collected
// while another copy holds the file.
TEST_F(BuildingsTest, AStoreThatAnotherCopyCollectedByHandYieldsOnce) {
  Start(BY_HAND);
  const auto mine = Build(RESOURCE_1_GENERATOR);  // 10 a minute
  Wait(60);
  ASSERT_EQ(mine->getResourceStorage(NORMAL_1)._value, 10);
  const std::string clock = mine->getSaveString("LastUpdate"), store = mine->getSaveString("NORMAL_1");
  const DateTime then{mine->_lastStoresUpdate};
  // The store's key is listed without a value, so the other copy has emptied it and put the 10
  // into the currency.
  PreferencesFile(data / "preferences.db").Commit({{"NORMAL_1", 10}, {clock, then.ticks}}, {"NORMAL_1", clock, store});
  mine->CollectResources();
  // The 10 shown here were already paid out there, so collecting brings nothing and empties the
  // store.
  EXPECT_EQ(Amount(NORMAL_1), 0);
  EXPECT_EQ(mine->getResourceStorage(NORMAL_1)._value, 0);

  PreferencesFile(data / "preferences.db").Commit({{clock, then.AddSeconds(60).ticks}, {store, 10}}, {clock, store});
  Wait(60);
  // Both copies count the same minute, so the store holds 10 and not 20.
  EXPECT_EQ(mine->getResourceStorage(NORMAL_1)._value, 10);
  {
    const OtherCopyCommitting other(data / "preferences.db");
    ASSERT_TRUE(other.IsHolding());
    mine->CollectResources();
    // The collection cannot be confirmed with the file while it is held, so the store keeps its
    // content for a later attempt.
    EXPECT_EQ(mine->getResourceStorage(NORMAL_1)._value, 10);
  }
  mine->CollectResources();
  Quit();
  // Their first 10 and the 10 collected here.
  EXPECT_EQ(PreferencesFile(data / "preferences.db").Load().at("NORMAL_1"), PreferencesFile::StoredValue(20));
}

// Another copy of the game on the same folder, which showed the same upgrade, gave its level as it came due there and
// went on to the next level, and this copy, which still shows the upgrade, finishes it at once: it gives no level, and
// takes back none. An upgrade of this copy's own, which the file holds, still gives one, and nothing is given while
// another copy holds the file.
TEST_F(BuildingsTest, AnInstantFinishOfAnUpgradeThatAnotherCopyGaveCountsOnce) {
  Start();
  const auto mine = Build(RESOURCE_1_GENERATOR);
  const auto barn = Build(STORAGE);
  Buildings().StartUpgrade(mine);
  Step();
  const std::string level = mine->getSaveString("Level");
  std::set<std::string> keys{level};
  for (const char* part : {"_Id", "_StartTime", "_Time"}) keys.insert(Format("TimeEvent_0{}", part));
  // Only the level has a value, so the three entries of the upgrade's time event are removed.
  PreferencesFile(data / "preferences.db").Commit({{level, 2}}, keys);
  ASSERT_TRUE(mine->_pIsUpgrading());
  // Returns true because the upgrade is over, although this copy adds no level. The stored level
  // must remain 2 and not fall back to 1.
  EXPECT_TRUE(Buildings().InstantlyUpgradeBuilding(mine));
  EXPECT_FALSE(mine->_pIsUpgrading());

  Buildings().StartUpgrade(barn);
  Step();
  {
    const OtherCopyCommitting other(data / "preferences.db");
    ASSERT_TRUE(other.IsHolding());
    // While the file is held, nobody can tell whether the upgrade was already given, so it is
    // refused and goes on running.
    EXPECT_FALSE(Buildings().InstantlyUpgradeBuilding(barn));
    EXPECT_TRUE(barn->_pIsUpgrading());
  }
  EXPECT_TRUE(Buildings().InstantlyUpgradeBuilding(barn));
  EXPECT_EQ(barn->_buildingLevel, 1);
  const std::string barnLevel = barn->getSaveString("Level");
  Quit();
  const PreferencesFile::Values stored = PreferencesFile(data / "preferences.db").Load();
  EXPECT_EQ(stored.at(level), PreferencesFile::StoredValue(2));
  EXPECT_EQ(stored.at(barnLevel), PreferencesFile::StoredValue(1));
  EXPECT_FALSE(stored.contains("TimeEvent_0_Id"));
}

// Another copy of the game stores a pending event of its own at the index where this one writes, and one that this
// copy took was there twice, as two troops of a kind are.
TEST_F(BuildingsTest, PendingEventsThatAnotherCopyStoresMeanwhileStay) {
  // Buildings and troops keep their pending events under separate prefixes, and the same rules
  // must hold for both.
  for (const std::string prefix : {BuildingManager::TIME_EVENT_PREFIX, TroopManager::TIME_EVENT_PREFIX}) {
    const auto key = [&](int index) { return prefix + ToText(index); };
    Preferences::SetString(key(0), "Slot_0_Archer");
    // Commits the first event, so that the file and the list loaded below agree at the start.
    Step();
    PendingTimeEvents events(prefix);
    events.Load();
    PreferencesFile(data / "preferences.db").Commit({{key(1), "Slot_0_Archer"}, {key(2), "theirs"}}, {key(1), key(2)});
    // Takes one event from the front. The file now holds its twin at index 1, which must survive:
    // one was taken, so one is removed, not all with the same id.
    EXPECT_THAT(events.Take(PendingTimeEvents::From::FIRST, 1, [](const std::string&) {}),
                testing::Optional(ElementsAre("Slot_0_Archer")));
    events.Save();
    events.AddAndSave("mine");
    Step();
    const PreferencesFile::Values stored = PreferencesFile(data / "preferences.db").Load();
    std::vector<std::string> ids;
    // Reads up to the first missing index, so a gap left by the event taken would cut the list
    // short and fail the check.
    for (int i = 0; stored.contains(key(i)); ++i) ids.push_back(std::get<std::string>(stored.at(key(i))));
    EXPECT_THAT(ids, ElementsAre("Slot_0_Archer", "theirs", "mine")) << prefix;
  }
}
}  // namespace
