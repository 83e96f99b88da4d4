/*
 * Indexes the achievements by name, statistic and category, judges them and tells the listeners. A
 * changed statistic enters at OnStatChanged, which looks up its users; each one's NotifyOfChange
 * leads back to OnAchievementChanged, which evaluates, completes and announces. The lookups hold
 * positions in `achievements`, so reordering or removing entries calls for Initialise again.
 * Completions during initialising or while statistics load are recorded but not announced.
 */
#include "save/achievements/achievement_system.h"

#include <algorithm>

#include "platform/base/log.h"

namespace VeltoEngine {
namespace {

bool IsSumTarget(const StatisticRulePair& pair) { return pair.rule == StatisticRulePair::RULE::SUM_GREATER_EQUALTO; }

}  // namespace

void AchievementSystem::Initialise() {
  _isInitialising = true;
  stats.Initialise();
  // Filled before anything is judged, because EvaluateAchievement would otherwise find no lookup
  // and initialise again without end.
  _achievementLookup.emplace();
  _achievementStatUsageLookup.clear();
  _achievementCategoryLookup.clear();
  for (int i = 0; i < std::ssize(achievements); ++i) Index(achievements[i], i);
  for (Achievement& achievement : achievements) CompleteIfMet(achievement);
  _isInitialising = false;
  _hasInitialised = true;
}

// Initialising evaluates, so this cannot wait for _hasInitialised.
void AchievementSystem::EnsureInitialised() {
  if (!_achievementLookup) Initialise();
}

void AchievementSystem::Index(const Achievement& achievement, int position) {
  (*_achievementLookup)[achievement.achievementName] = position;
  for (const StatisticRulePair& pair : achievement.rulePairs) {
    for (const std::string& statName : {pair.valAName, pair.valBName}) {
      Positions& users = _achievementStatUsageLookup[statName];
      // Positions arrive in ascending order, so a look at the last one is enough: an achievement
      // that names a statistic in several pairs is listed, and later judged, once.
      if (users.empty() || users.back() != position) users.push_back(position);
    }
  }
  if (achievement.category) _achievementCategoryLookup[*achievement.category].push_back(position);
}

// The pointer leads into the vector and is no longer valid once `achievements` reallocates.
Achievement* AchievementSystem::GetAchievement(const std::string& name) {
  return HasAchievement(name) ? &achievements.at(_achievementLookup->at(name)) : nullptr;
}

std::optional<AchievementSystem::Positions> AchievementSystem::GetAchievementIndexesInCategory(
    const std::string& name) const {
  return HasCategory(name) ? std::optional(_achievementCategoryLookup.at(name)) : std::nullopt;
}

bool AchievementSystem::EvaluateAchievement(const std::string& name) {
  EnsureInitialised();
  const Achievement* achievement = GetAchievement(name);
  if (!achievement) {
    Log::Warning(Format("Tried to evaluate Achievement: {} but no such achievement exists", name), this);
    return false;
  }
  // Completion is final: statistics that fall back later do not undo it.
  if (achievement->completed) return true;

  const std::vector<StatisticRulePair>& pairs = achievement->rulePairs;
  // A single sum target switches the whole achievement to adding up.
  if (std::ranges::any_of(pairs, IsSumTarget)) return IsSumMet(pairs);
  // all_of holds for an empty list, so without this test an achievement with no rules would
  // complete at once.
  return !pairs.empty() &&
         std::ranges::all_of(pairs, [this](const auto& pair) { return stats.HasStatRuleBeenMet(pair); });
}

// The pairs that are added up give only their left statistics; their own rules are not tested.
bool AchievementSystem::IsSumMet(const std::vector<StatisticRulePair>& pairs) {
  // Left statistics of 30 and 25 beside a sum target of 50 give 55 >= 50, which is met. The left
  // statistic of the target's own pair is not added.
  float sum = 0;
  float target = 0;
  for (const StatisticRulePair& pair : pairs) {
    if (!IsSumTarget(pair)) {
      sum += stats.GetSumValue(pair);
    } else if (pair.valBType != StatType::STRING) {
      // With several targets the last one counts. A STRING target is passed over, which leaves 0
      // if there is no other.
      target = stats.GetAsNumber(pair.valBType, pair.valBName);
    }
  }
  return sum >= target;
}

void AchievementSystem::CompleteIfMet(Achievement& achievement) {
  if (!achievement.completed && EvaluateAchievement(achievement.achievementName)) achievement.MarkAsComplete();
}

bool AchievementSystem::HasAchievementCompleted(const std::string& name) {
  EnsureInitialised();
  if (const Achievement* achievement = GetAchievement(name)) return achievement->completed;
  Log::Warning(Format("Achievement: {} does not exist, cannot check if it has been completed.", name), this);
  return false;
}

int AchievementSystem::GetNumAchieved() {
  for (Achievement& achievement : achievements) CompleteIfMet(achievement);
  // Counted in a second pass, since a listener told of one completion may change a statistic and
  // so complete an achievement already passed.
  return static_cast<int>(std::ranges::count_if(achievements, &Achievement::completed));
}

void AchievementSystem::RegisterForNotifications(Handle<IAchievementListener> listener) {
  // A listener that registers twice still hears each event once.
  if (std::ranges::find(_listeners, listener) == _listeners.end()) _listeners.push_back(listener);
}

const AchievementSystem::Listeners& AchievementSystem::LivingListeners() {
  std::erase(_listeners, nullptr);
  return _listeners;
}

template <class Method, class... Args>
void AchievementSystem::Notify(Method method, Args&... args) {
  const Listeners snapshot = LivingListeners();  // a listener may leave, or change another statistic
  for (const Handle<IAchievementListener>& listener : snapshot) {
    // Tested at its turn, because an earlier listener may have destroyed this one. One that
    // unregisters during the pass is still called; one that registers waits for the next event.
    if (listener && listener->HasSceneObject()) (*listener.*method)(args...);
  }
}

void AchievementSystem::OnStatChanged(const std::string& statName) {
  if (stats._pLoadingStats()) return;
  if (const auto found = _achievementStatUsageLookup.find(statName); found != _achievementStatUsageLookup.end()) {
    // A copy, since a listener reached through the loop could run Initialise, which clears the
    // lookup.
    const Positions users = found->second;
    for (const int position : users) achievements.at(position).NotifyOfChange(statName);
  }
  Notify(&IAchievementListener::OnStatChanged, statName);
}

void AchievementSystem::OnAchievementChanged(const std::string& achievementName, Achievement& achi, bool force) {
  // `force` skips only the evaluation; a silent system or a completed achievement still ends here.
  if (IsSilent() || achi.completed || (!force && !EvaluateAchievement(achievementName))) return;
  Log::Message(Format("Achi {} was completed", achievementName), this);
  // This announces the completion itself, so listeners get OnAchievementCompleted before the
  // OnAchievementChanged below.
  achi.MarkAsComplete();
  Notify(&IAchievementListener::OnAchievementChanged, achievementName, achi);
}

void AchievementSystem::OnAchievementCompleted(const std::string& achievementName, Achievement& achi) {
  if (IsSilent()) return;
  Log::Message(Format("Achievement completed: {} listeners={}", achievementName, LivingListeners().size()), this);
  Notify(&IAchievementListener::OnAchievementCompleted, achievementName, achi);
}

}  // namespace VeltoEngine
