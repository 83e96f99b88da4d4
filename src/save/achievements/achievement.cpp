/*
 * Completes an achievement, stamps the time and reads back its stamp and metadata. Changes and
 * completions are passed to the current AchievementSystem; without one, MarkAsComplete still sets
 * the state.
 */
#include "save/achievements/achievement.h"

#include "platform/text/text.h"
#include "save/achievements/achievement_system.h"

namespace VeltoEngine {
namespace {

constexpr int64_t LOCAL_TIME_BIT = INT64_MIN;

}  // namespace

void Achievement::NotifyOfChange(const std::string&) {
  if (const auto system = AchievementSystem::Instance()) system->OnAchievementChanged(achievementName, *this, false);
}

void Achievement::MarkAsComplete() {
  if (completed) return;
  // Set before the system is told, so a listener that leads back here returns at the check above.
  completed = true;
  completedTimeStamp = ToText(DateTime::UtcNow().ticks | LOCAL_TIME_BIT);
  if (const auto system = AchievementSystem::Instance()) system->OnAchievementCompleted(achievementName, *this);
}

DateTime Achievement::GetCompletedTimestamp() const {
  const std::optional<int64_t> stamp = Text::ParseLong(completedTimeStamp);
  if (!stamp) return {};
  const DateTime utc{*stamp & ~LOCAL_TIME_BIT};
  // With the top bit cleared the ticks cannot be negative, so only the upper limit needs a test.
  return utc.ticks <= DateTime::MAX_TICKS ? utc.UtcToLocal() : DateTime{};
}

std::string Achievement::GetMetaString(const std::string& name) {
  if (_metaDataLookup.empty()) {
    for (const auto& [key, data] : metadata) _metaDataLookup[key] = data;
  }
  const auto found = _metaDataLookup.find(name);
  return found != _metaDataLookup.end() ? found->second : _cInvalidString;
}

}  // namespace VeltoEngine
