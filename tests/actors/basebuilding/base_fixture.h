/*
 * Gives the base building tests a scene with a time check, a BuildingManager and a TroopManager,
 * and control over the date they see. A test calls Start to load the managers, Wait to let
 * production and upgrades run within one run, and RestartAfter to end the run and begin another
 * some seconds later on the same stored preferences. Start has to be called again after a restart,
 * because the scene goes with the old run.
 */
#pragma once

#include "actors/basebuilding/building_manager.h"
#include "actors/basebuilding/currency.h"
#include "actors/basebuilding/troop_manager.h"
#include "platform/storage/preferences.h"
#include "platform/time/clock.h"
#include "support/run_test.h"

// A small economy on a clock that carries on from run to run.
class BaseFixture : public RunTest {
 protected:
  using enum CurrencyType;
  using enum EBuildingType;

  // How the time check turns out: FAILS forbids the TimeManager to go on after a failed check, and
  // IS_LATE makes the managers depend on an object that never finishes initialising.
  enum class Check { PASSES, FAILS, IS_LATE };

  // A fixed date makes the elapsed times exact; it is set before any scene can read the clock.
  BaseFixture() { Clock::Current().SetManualDate(*DateTime::FromCalendar({2026, 1, 10})); }

  // `settings` are further fields of the BuildingManager, each followed by a comma. After a late check the managers
  // wait until the test starts them.
  void Start(std::string_view settings = "", Check check = Check::PASSES) {
    const std::string_view depends = check == Check::IS_LATE ? R"(["/Never"])" : R"(["/Time"])";
    // The definitions go in as arguments and are not scanned for placeholders, so their braces are
    // single and the troop name Odd_{0} arrives unchanged.
    LoadScene(Format(R"([
      {{"name": "Never", "components": {{"InitialisationObject": {{}}}}}},
      {{"name": "Startup", "components": {{"InitialisationFacade": {{}}}}}},
      {{"name": "Time", "components": {{"TimeManager": {{"doAllowFaliedTimeCheckToProceed": {}}}}}}},
      {{"name": "Buildings", "components": {{"BuildingManager": {{{} "initDepends": {}, {}}}}}}},
      {{"name": "Troops", "components": {{"TroopManager": {{"initDepends": {}, {}}}}}}}])",
                     check == Check::FAILS ? "false" : "true", settings, depends, BUILDINGS, depends, TROOPS));
    Step(2);
  }

  void RestartAfter(double seconds) {
    // Worked out before the restart, while the old run's clock can still be read, and set again
    // afterwards. With 0 seconds the new run starts at the very date on which the old one ended.
    const DateTime then = DateTime::UtcNow().AddSeconds(seconds);
    Restart();
    Clock::Current().SetManualDate(then);
  }

  // The time passes in one long frame, and every building looks at the clock.
  void Wait(double seconds) {
    Engine::Current().Step(seconds);
    // Without this a building would look at the clock only when its own poll timer runs out, and
    // the time just passed might not be credited yet.
    for (const auto& building : Buildings().getAllBuildingInstances()) building->_pollTimer = 0;
    Step();
  }

  static BuildingManager& Buildings() { return *BuildingManager::Instance(); }
  static TroopManager& Troops() { return *TroopManager::Instance(); }
  static TroopData& Archer() { return *Troops().getTroop("Archer"); }
  static int Amount(CurrencyType type) { return CurrencyOf(type)._pRealValue(); }

  // For the settings of Start, hence the comma at the end.
  static constexpr char BY_HAND[] = R"("doAutomaticallyCollectResources": false,)";

 private:
  // Rates are per minute, so 10 means one unit every 6 seconds. The third level of the first
  // generator needs STORAGE at level 1; PREMIUM_GENERATOR at 0 counts as met without such a
  // building, and that type is deliberately left undefined. Two stores of 2000000000 exceed the
  // int range together, which the saturation test relies on.
  static constexpr char BUILDINGS[] = R"("buildingDefinitions": [
    {"type": "RESOURCE_1_GENERATOR", "levels": [
      {"resourceGeneration": [["NORMAL_1", 10]], "resourceStorage": [["NORMAL_1", 100]]},
      {"resourceGeneration": [["NORMAL_1", 20]], "resourceStorage": [["NORMAL_1", 500]],
       "upgradeSeconds": 45, "upgradeCost": [["NORMAL_1", 3], ["PREMIUM", 0]]},
      {"requirements": [["PREMIUM_GENERATOR", 0], ["STORAGE", 1]]}]},
    {"type": "RESOURCE_2_GENERATOR", "levels": [{"resourceGeneration": [["NORMAL_2", 60]]}]},
    {"type": "RESOURCE_3_GENERATOR"},
    {"type": "STORAGE", "doesContributeToGlobalStorage": true, "levels": [
      {"resourceStorage": [["NORMAL_1", 50]]}, {"resourceStorage": [["NORMAL_1", 2000000000]]}]}])";

  static constexpr char TROOPS[] = R"("troops": [
    {"name": "Ghost", "troopDisplayStatus": "INVISIBLE"},
    {"name": "Archer", "troopCost": {"trainingSeconds": 30, "trainingCost": [["NORMAL_1", 5]]}},
    {"name": "EliteArcher", "troopDisplayStatus": "TYPE_1", "troopCost": {"trainingSeconds": 10},
     "buildingRequirements": [["STORAGE", 2]]},
    {"name": "Odd_{0}", "troopDisplayStatus": "TYPE_2", "troopCost": {}}],
    "troopCaps": [["TYPE_1", [[99, []]]], ["TYPE_1", [[5, [["STORAGE", 1]]], [10, [["STORAGE", 3]]], [77]]]])";
};
