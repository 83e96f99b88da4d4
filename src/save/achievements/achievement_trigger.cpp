/*
 * Applies a list of scene-described changes to the statistics of the current AchievementSystem.
 * Trigger walks the entries in order and picks a handler by the entry's kind, so a later entry
 * sees what an earlier one changed. The handlers reach the statistics by name, and Statistics
 * deals with unknown names.
 */
#include "save/achievements/achievement_trigger.h"

#include "save/achievements/achievement_system.h"

namespace VeltoEngine {

using enum AchievementTrigger::AchievementTriggerData::TRIGGER_RULE;

void AchievementTrigger::Tick() {
  // Clears the flag before firing, so one setting of it gives one Trigger.
  if (std::exchange(test, false)) Trigger();
}

void AchievementTrigger::Trigger() {
  for (const AchievementTriggerData& data : triggerData) {
    const Handle<AchievementSystem> system = AchievementSystem::Instance();
    if (!system) return;
    switch (data.statType) {
      case StatType::BOOLEAN: HandleBool(system->stats, data); break;
      case StatType::INTEGER: HandleInt(system->stats, data); break;
      case StatType::FLOAT: HandleFloat(system->stats, data); break;
      case StatType::STRING: HandleString(system->stats, data); break;
    }
  }
}

void AchievementTrigger::HandleBool(Statistics& stats, const AchievementTriggerData& data) {
  if (data.rule == SET || stats.GetStatBoolean(data.statisticName) == (data.rule == DECREMENT)) {
    stats.SetStatBoolean(data.statisticName, data.boolVal);
  }
}

void AchievementTrigger::HandleInt(Statistics& stats, const AchievementTriggerData& data) {
  if (data.rule == SET) return stats.SetStatInteger(data.statisticName, data.intVal);
  // Widened first because the lowest int32_t has no positive counterpart: -2147483648 becomes
  // 2147483648 here, and the cast wraps it back to -2147483648.
  const int64_t amount = data.intVal;
  stats.IncrementStatInteger(data.statisticName, static_cast<int32_t>(data.rule == INCREMENT ? amount : -amount));
}

void AchievementTrigger::HandleFloat(Statistics& stats, const AchievementTriggerData& data) {
  if (data.rule == SET) return stats.SetStatFloat(data.statisticName, data.floatVal);
  const float amount = data.rule == INCREMENT ? data.floatVal : -data.floatVal;
  stats.SetStatFloat(data.statisticName, stats.GetStatFloat(data.statisticName) + amount);
}

void AchievementTrigger::HandleString(Statistics& stats, const AchievementTriggerData& data) {
  // With "ab" stored and "c" given, an increment stores "abc", and the other two rules store "c".
  const std::string start = data.rule == INCREMENT ? stats.GetStatString(data.statisticName).value_or("") : "";
  stats.SetStatString(data.statisticName, start + data.stringVal);
}

}  // namespace VeltoEngine
