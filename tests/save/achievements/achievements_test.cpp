/*
 * Runs one achievement system with a handful of statistics and three achievements, and records
 * what it tells its listeners. Setting a statistic is what drives it: a real change is checked
 * against the rules, may complete an achievement, and is then reported. The tests follow that
 * path, then save and load the state, including damaged saves, and last change statistics through
 * a trigger component. What a listener hears, and in which order, is compared exactly, so an extra
 * or missing report fails a test.
 */
#include <limits>

#include "core/data/json/json_access.h"
#include "save/achievements/achievement_system.h"
#include "save/achievements/achievement_trigger.h"
#include "support/run_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using namespace VeltoEngine;
using enum StatType;
using enum StatisticRulePair::RULE;

namespace {

// Writes down each call as text, so that order and number can be compared. Being Trackable, it may
// die while it is registered.
struct Listener : Trackable, AchievementSystem::IAchievementListener {
  bool HasSceneObject() const override { return isListening; }
  void OnStatChanged(const std::string& name) override { heard.push_back("stat " + name); }
  void OnAchievementChanged(const std::string& name, Achievement&) override { heard.push_back("changed " + name); }
  void OnAchievementCompleted(const std::string& name, Achievement&) override {
    heard.push_back("completed " + name);
    // Runs after the note is made and may unregister this listener in the middle of a round of
    // reports.
    if (onCompleted) onCompleted();
  }

  // The system asks this through HasSceneObject and passes over a listener that answers false.
  bool isListening = true;
  std::function<void()> onCompleted;
  std::vector<std::string> heard;
};

class AchievementsTest : public RunTest {
 protected:
  // Groom needs Brushed to be true and Apples to be below 10. Feeder is complete when Apples and
  // Carrots together reach 10, and Secret has no rules, so nothing here completes at the start.
  // "Yes" and "Ten" are constants for the others to be compared with.
  AchievementsTest() {
    LoadScene(R"([{"name": "System", "components": {"AchievementSystem": {
      "stats": {
        "booleans": [{"statisticName": "Brushed"}, {"statisticName": "Yes", "isConst": true, "statValue": true, "defaultStatValue": true}],
        "floats": [{"statisticName": "Miles"}],
        "integers": [{"statisticName": "Apples"}, {"statisticName": "Carrots"},
                     {"statisticName": "Ten", "isConst": true, "statValue": 10, "defaultStatValue": 10}],
        "strings": [{"statisticName": "Name", "statValue": "9", "defaultStatValue": "9"}]},
      "achievements": [
        {"achievementName": "Groom", "category": "Stable", "metadata": [["icon", "old"], ["icon", "brush"]], "rulePairs": [
          ["BOOLEAN", "Brushed", "EQUAL", "BOOLEAN", "Yes"], ["INTEGER", "Apples", "LESS_THAN", "INTEGER", "Ten"]]},
        {"achievementName": "Feeder", "category": "Stable", "rulePairs": [
          ["INTEGER", "Apples", "GREATER_THAN", "INTEGER", "Ten"], ["INTEGER", "Carrots", "EQUAL", "INTEGER", "Ten"],
          ["INTEGER", "Ten", "SUM_GREATER_EQUALTO", "INTEGER", "Ten"]]},
        {"achievementName": "Secret"}]}}}])");
    System().RegisterForNotifications(listener);
  }

  static AchievementSystem& System() { return *AchievementSystem::Instance(); }
  static Statistics& Stats() { return System().stats; }

  Listener listener;
};

TEST_F(AchievementsTest, OnlyARealChangeOfTheRightKindIsMadeAndReported) {
  // Apples is 0 already, so this is no change. The constant Ten then refuses its increment in
  // silence.
  Stats().SetStatInteger("Apples", 0);
  Stats().IncrementStatInteger("Ten", 1);
  // Apples exists, but only among the integers, and names are looked up by kind. Hence the one
  // warning.
  Stats().SetStatBoolean("Apples", true);
  EXPECT_THAT(TakeWarnings(), ElementsAre("Could not find Statistic: Apples"));
  EXPECT_FALSE(Stats().GetStatBoolean("Brushed"));
  EXPECT_EQ(Stats().GetStatInteger("Ten"), 10);
  EXPECT_EQ(Stats().GetStatString("Unknown"), std::nullopt);
  EXPECT_THAT(listener.heard, IsEmpty());

  Stats().SetStatInteger("Apples", INT32_MAX);
  // Adding 1 to the largest value wraps round to the smallest, and counts as a change like the
  // first.
  Stats().IncrementStatInteger("Apples", 1);
  EXPECT_EQ(Stats().GetStatInteger("Apples"), INT32_MIN);
  EXPECT_THAT(listener.heard, ElementsAre("stat Apples", "stat Apples"));
}

TEST_F(AchievementsTest, RulesCompareByKindAndMixedKindsAsText) {
  // Ten is 10, Apples and Miles are 0 and Name is the text "9". As text "10" comes before "9", so
  // the mixed LESS_THAN holds although 10 is the larger number. Booleans can be equal or not, but
  // have no order. A sum rule is false on its own, even though 10 is at least 0.
  const std::pair<StatisticRulePair, bool> cases[] = {
      {{INTEGER, "Ten", GREATER_THAN, INTEGER, "Apples"}, true},
      {{INTEGER, "Ten", GREATER_THAN, INTEGER, "Ten"}, false},
      {{INTEGER, "Ten", GREATER_THAN_EQUALTO, INTEGER, "Ten"}, true},
      {{INTEGER, "Ten", LESS_THAN_EQUALTO, INTEGER, "Apples"}, false},
      {{INTEGER, "Ten", SUM_GREATER_EQUALTO, INTEGER, "Apples"}, false},
      {{INTEGER, "Ten", LESS_THAN, STRING, "Name"}, true},
      {{FLOAT, "Miles", EQUAL, INTEGER, "Apples"}, true},
      {{BOOLEAN, "Yes", NOTEQUAL, BOOLEAN, "Brushed"}, true},
      {{BOOLEAN, "Yes", GREATER_THAN, BOOLEAN, "Brushed"}, false},
  };
  for (const auto& [pair, isMet] : cases) {
    EXPECT_EQ(Stats().HasStatRuleBeenMet(pair), isMet) << pair.valAName << ToText(pair.rule) << pair.valBName;
  }
}

TEST_F(AchievementsTest, CompletesOnceAndTellsThoseWhoListen) {
  Listener leaver, deaf;
  leaver.onCompleted = [&] { System().UnregisterForNotifications(leaver); };
  deaf.isListening = false;
  // The listener is taken out and added again to stand behind the other two, where it would miss a
  // report if the leaver's going upset the round.
  System().UnregisterForNotifications(listener);
  // The last one is registered twice, but must be told only once.
  for (Listener* each : {&leaver, &deaf, &listener, &listener}) System().RegisterForNotifications(each);
  // This listener is destroyed at the end of the line, so the system has to notice that it is
  // gone.
  System().RegisterForNotifications(std::make_unique<Listener>().get());
  // Initialising again must neither drop the registered listeners nor double them.
  System().Initialise();

  // Brushed becomes true twice, but Groom may complete only the first time.
  for (const bool isBrushed : {true, false, true}) Stats().SetStatBoolean("Brushed", isBrushed);
  // The achievement is reported before the statistic that caused it.
  EXPECT_THAT(listener.heard,
              ElementsAre("completed Groom", "changed Groom", "stat Brushed", "stat Brushed", "stat Brushed"));
  // Having left during the first report, it does not even hear the "changed" that follows.
  EXPECT_THAT(leaver.heard, ElementsAre("completed Groom"));
  EXPECT_THAT(deaf.heard, IsEmpty());
  // The three are the leaver, the deaf one and the listener: neither the duplicate nor the
  // destroyed one counts.
  EXPECT_THAT(TakeMessages(), testing::Contains("Achievement completed: Groom listeners=3"));

  Achievement& groom = *System().GetAchievement("Groom");
  // The stamp is kept as text holding a negative number, and turns back into the time of
  // completion. No step has run since, so that time is still the present one.
  EXPECT_TRUE(groom.completedTimeStamp.starts_with('-'));
  EXPECT_EQ(groom.GetCompletedTimestamp(), DateTime::Now());
  // Of two entries with the same key the later wins, and a missing key gives "INVALID".
  EXPECT_EQ(groom.GetMetaString("icon"), "brush");
  EXPECT_EQ(groom.GetMetaString("sound"), "INVALID");
  EXPECT_THAT(System().GetAchievementIndexesInCategory("Stable"), testing::Optional(ElementsAre(0, 1)));
}

TEST_F(AchievementsTest, ASumIgnoresItsPartsOwnRules) {
  Stats().SetStatInteger("Apples", 6);
  Stats().SetStatInteger("Carrots", 3);
  // The sum is 6 + 3 = 9. The rule's own left side, Ten, is not part of it, or it would be 19 and
  // enough already.
  EXPECT_FALSE(System().HasAchievementCompleted("Feeder"));
  Stats().IncrementStatInteger("Carrots", 1);
  // Now 6 + 4 = 10 is enough, although Apples is not above 10 and Carrots is not equal to 10, as
  // their own rules demand.
  EXPECT_TRUE(System().HasAchievementCompleted("Feeder"));
}

TEST_F(AchievementsTest, TheSaveTextComesBackInSilence) {
  Stats().SetStatBoolean("Brushed", true);
  // A whole number is chosen on purpose: a plain 3 would be read back as an integer and refused,
  // so the save has to mark it as a float.
  Stats().SetStatFloat("Miles", 3);
  Stats().SetStatString("Name", "Zoë");
  listener.heard.clear();
  EXPECT_EQ(System().GetNumAchieved(), 1);
  const std::string saved = System().GetSaveString();
  // Constants are left out of the save, as they cannot change.
  EXPECT_THAT(saved, Not(HasSubstr("Ten")));

  // Loading nothing resets the system: no achievement is complete and each statistic has its
  // default value, "9" for Name.
  System().Load(nullptr);
  EXPECT_EQ(System().GetNumAchieved(), 0);
  EXPECT_EQ(Stats().GetStatString("Name"), "9");
  // Time moves on before loading, so the texts match only if the completion time comes from the
  // save and not from the clock.
  Step(5);
  System().Load(Extensions::LoadJson(saved));
  EXPECT_EQ(System().GetSaveString(), saved);
  // Neither the reset nor the load is reported, although both change values.
  EXPECT_THAT(listener.heard, IsEmpty());
  EXPECT_THAT(TakeWarnings(), IsEmpty());

  // JSON has no number for infinity. The save must still be readable, or Groom would be lost along
  // with it.
  Stats().SetStatFloat("Miles", std::numeric_limits<float>::infinity());
  System().Load(Extensions::LoadJson(System().GetSaveString()));
  EXPECT_TRUE(System().HasAchievementCompleted("Groom"));
}

TEST_F(AchievementsTest, ADamagedSaveCostsNoSoundEntry) {
  // A list where an object is expected is passed over without a warning.
  System().Load(Extensions::LoadJson(R"([{"stats": 1}])"));
  // Each bad entry is skipped by itself, so the good one for Apples, after four bad ones, still
  // loads. Entries that are not objects are skipped in silence.
  System().Load(Extensions::LoadJson(R"({
    "stats": [7, {"name": "Miles", "value": 3}, {"name": "Name"}, {"value": 1}, {"name": "Apples", "value": 10}],
    "achievements": [[], {"name": "Gone"}, {"name": "Secret", "value": "9223372036854775807"}, {"name": "Groom"}]})"));
  EXPECT_THAT(TakeWarnings(), ElementsAre("[Miles] load failed, expecting FLOAT, found Int",
                                          "[Name] load failed, expecting STRING, found None",
                                          HasSubstr("Stat '' does not exist"), HasSubstr("'Gone' does not exist")));
  // The stored number is no valid time and gives an empty DateTime, but Secret still counts as
  // complete.
  EXPECT_EQ(System().GetAchievement("Secret")->GetCompletedTimestamp(), DateTime{});
  // Apples is 10 and Carrots 0, so the sum is reached, but loading alone does not complete Feeder.
  EXPECT_FALSE(System().HasAchievementCompleted("Feeder"));
  // Secret and Groom come from the save, and Feeder has been completed by the time of the count.
  // Only Feeder is reported.
  EXPECT_EQ(System().GetNumAchieved(), 3);
  EXPECT_THAT(listener.heard, ElementsAre("completed Feeder"));
}

TEST_F(AchievementsTest, ATriggerChangesEachKindByItsRule) {
  LoadScene(R"([{"name": "Trigger", "components": {"AchievementTrigger": {"test": true, "triggerData": [
    {"statisticName": "Brushed", "rule": "INCREMENT", "boolVal": true},
    {"statisticName": "Brushed", "rule": "INCREMENT", "boolVal": false},
    {"statisticName": "Apples", "statType": "INTEGER", "rule": "DECREMENT", "intVal": 2},
    {"statisticName": "Carrots", "statType": "INTEGER", "rule": "DECREMENT", "intVal": -2147483648},
    {"statisticName": "Miles", "statType": "FLOAT", "rule": "SET", "floatVal": 2},
    {"statisticName": "Miles", "statType": "FLOAT", "rule": "DECREMENT", "floatVal": 0.5},
    {"statisticName": "Name", "statType": "STRING", "rule": "INCREMENT", "stringVal": "th"}]}}}])");
  // Three steps, but the trigger fires once: a second time would leave Apples at -4 and Name at
  // "9thth".
  Step(3);
  // Incrementing by true sets the flag, and incrementing by false leaves it set.
  EXPECT_TRUE(Stats().GetStatBoolean("Brushed"));
  EXPECT_EQ(Stats().GetStatInteger("Apples"), -2);
  // Taking the smallest integer from 0 overflows and wraps round to the same value.
  EXPECT_EQ(Stats().GetStatInteger("Carrots"), INT32_MIN);
  EXPECT_EQ(Stats().GetStatFloat("Miles"), 1.5f);
  EXPECT_EQ(Stats().GetStatString("Name"), "9th");

  // With the system gone, firing the trigger must simply do nothing.
  System().DestroyNow();
  Get<AchievementTrigger>("Trigger").Trigger();
}

}  // namespace
