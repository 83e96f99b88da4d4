// The AchievementSystem's save text: {"stats": [{"name", "value"}...], "achievements": [{"name", "value"}...]}.

#include <algorithm>

#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"
#include "save/achievements/achievement_system.h"

namespace VeltoEngine {
namespace {

JsonNode NewEntry(const std::string& name, const auto& value) {
  const JsonNode entry = JsonNode::NewObject();
  entry.Set("name", name);
  entry.Set("value", value);
  return entry;
}

// Gives the number of statistics that are not constant: a list of 5 with 2 constants gives 3.
// GetSaveString only asks whether it is zero.
auto CountStatisticArray(const auto& list) {
  return std::ssize(list) - std::ranges::count_if(list, &AchievementStatistic::IsConst);
}

void AddStatisticArray(const JsonNode& statRoot, const auto& list) {
  for (const auto& statistic : list) {
    if (!statistic.IsConst()) statRoot.Add(NewEntry(statistic.GetStatisticName(), statistic.GetStatCurrentValue()));
  }
}

// Goes through SetCurrentStatValue like a normal change, so the loading flag decides whether
// others hear of it. Load raises the flag before it resets, while SetToDefaults called alone
// leaves the flag as it is.
void ResetStatistics(auto& list) {
  for (auto& statistic : list) statistic.SetCurrentStatValue(statistic.GetStatDefaultValue());
}

// Missing when a damaged text has no such list.
JsonNode ListIn(const JsonNode& data, const std::string& key) {
  return data.Is(JsonType::Object) ? Extensions::TryGet(data, key, JsonType::Array) : nullptr;
}

JsonType JsonTypeOf(StatType type) {
  // Indexed by the value of StatType, so the order must match that enum: FLOAT is 2 and gives
  // Double. A new kind needs its entry at the same position, or the index runs past the end.
  constexpr JsonType TYPES[] = {JsonType::Boolean, JsonType::Int, JsonType::Double, JsonType::String};
  return TYPES[static_cast<int>(type)];
}

}  // namespace

void AchievementSystem::SetToDefaults() {
  ResetStatistics(stats.booleans);
  ResetStatistics(stats.floats);
  ResetStatistics(stats.integers);
  ResetStatistics(stats.strings);
  for (Achievement& achievement : achievements) {
    achievement.completed = false;
    achievement.completedTimeStamp.clear();
  }
}

std::string AchievementSystem::GetSaveString() const {
  const JsonNode root = JsonNode::NewObject();
  // A list with nothing to save is left out altogether, so a system with only constants and no
  // completed achievement gives an empty object.
  if (CountStatisticArray(stats.booleans) || CountStatisticArray(stats.integers) || CountStatisticArray(stats.floats) ||
      CountStatisticArray(stats.strings)) {
    const JsonNode statRoot = JsonNode::NewArray();
    AddStatisticArray(statRoot, stats.booleans);
    AddStatisticArray(statRoot, stats.integers);
    AddStatisticArray(statRoot, stats.floats);
    AddStatisticArray(statRoot, stats.strings);
    root.Set("stats", statRoot);
  }

  const JsonNode completed = JsonNode::NewArray();
  for (const Achievement& achievement : achievements) {
    // Only completed achievements are written. Load resets all of them first, so a name that is
    // absent from the text comes back as not completed.
    if (achievement.completed) completed.Add(NewEntry(achievement.achievementName, achievement.completedTimeStamp));
  }
  if (completed.Count() > 0) root.Set("achievements", completed);
  return Extensions::PrettyPrint(root);
}

void AchievementSystem::Load(const JsonNode& data) {
  EnsureInitialised();
  stats._pLoadingStats(true);
  // Lowers the flag on every way out, including the early return for null data and an exception. A
  // flag left up would keep later changes from achievements and listeners.
  const ScopeExit endLoading([this] { stats._pLoadingStats(false); });
  // Must come before the entries are read: a statistic that is absent or refused then holds its
  // default and not the value from before the load.
  SetToDefaults();
  if (!data) return Log::Message("Resetting Achievement System", this);

  for (const JsonNode& entry : ListIn(data, "stats").Elements()) {
    if (entry.Is(JsonType::Object)) LoadStatistic(entry);
  }
  if (const JsonNode completed = ListIn(data, "achievements")) {
    Log::Message(Format("Loading {} achievements...", completed.Count()), this);
    for (const JsonNode& entry : completed.Elements()) {
      if (entry.Is(JsonType::Object)) LoadAchievement(entry);
    }
  }
  Log::Message("AchievementSystem Loading Complete", this);
}

void AchievementSystem::LoadStatistic(const JsonNode& entry) {
  const std::string name = Extensions::TryGetString(entry, "name", "");
  // The kind comes from the system's own definitions, not from the text. An entry with an unknown
  // name is dropped, and the next save no longer holds it.
  const std::optional<StatType> type = stats.GetStatType(name);
  if (!type) {
    return Log::Warning(
        Format("Stat '{}' does not exist in the achievement system, did not load this save data stat", name), this);
  }
  const JsonNode value = entry.Find("value");
  // An integer statistic saved as the text "7" is refused here and stays at its default. A missing
  // value is reported as None, without asking a null node for its type.
  if (!value.Is(JsonTypeOf(*type))) {
    const JsonType found = value ? value.Type() : JsonType::None;
    return Log::Warning(Format("[{}] load failed, expecting {}, found {}", name, *type, found), this);
  }

  switch (*type) {
    case StatType::BOOLEAN: return stats.SetStatBoolean(name, value.AsBool());
    case StatType::INTEGER: return stats.SetStatInteger(name, value.AsInt());
    case StatType::FLOAT: return stats.SetStatFloat(name, static_cast<float>(value.AsDouble()));
    case StatType::STRING: return stats.SetStatString(name, value.AsString());
  }
}

// What was earned stays earned when only its time stamp is damaged.
void AchievementSystem::LoadAchievement(const JsonNode& entry) {
  const std::string name = Extensions::TryGetString(entry, "name", "");
  Achievement* achievement = GetAchievement(name);
  if (!achievement) {
    return Log::Warning(
        Format("Achievement '{}' does not exist in the achievement system, did not load save data for this achievement",
               name),
        this);
  }
  achievement->completed = true;
  achievement->completedTimeStamp = Extensions::TryGetString(entry, "value", "");
}

}  // namespace VeltoEngine
