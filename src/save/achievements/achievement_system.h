#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/data/json/json_node.h"
#include "platform/base/run_local.h"
#include "platform/scene/component.h"
#include "save/achievements/achievement.h"

namespace VeltoEngine {

// Holds the scene's achievements and statistics, and judges an achievement whenever a statistic that it uses changes.
// It turns its state into a text and back; keeping that text is the caller's business.
class AchievementSystem : public Component {
 public:
  using Positions = std::vector<int>;  // in `achievements`

  // Held by Handle, so it must be a Trackable.
  class IAchievementListener {
   public:
    virtual ~IAchievementListener() = default;
    // While this is false it hears nothing, but stays registered.
    virtual bool HasSceneObject() const = 0;
    virtual void OnStatChanged(const std::string& statName) = 0;
    virtual void OnAchievementChanged(const std::string& achievementName, Achievement& achi) = 0;
    virtual void OnAchievementCompleted(const std::string& achievementName, Achievement& achi) = 0;
  };

  // The last one to wake.
  static Handle<AchievementSystem> Instance() { return *_instance; }

  // Builds the lookups and silently completes what is met already. The first load or evaluation does this too.
  void Initialise();
  bool _pHasInitialised() const { return _hasInitialised; }

  // A missing node resets everything. Nothing is announced, and nothing is judged again afterwards.
  void Load(const JsonNode& data);
  std::string GetSaveString() const;
  void SetToDefaults();

  // These four know no name until the system is initialised.
  bool HasAchievement(const std::string& name) const {
    return _achievementLookup && _achievementLookup->contains(name);
  }
  // Null for an unknown name.
  Achievement* GetAchievement(const std::string& name);
  bool HasCategory(const std::string& name) const { return _achievementCategoryLookup.contains(name); }
  std::optional<Positions> GetAchievementIndexesInCategory(const std::string& name) const;

  // Whether it is completed or its rules hold now.
  bool EvaluateAchievement(const std::string& name);
  bool HasAchievementCompleted(const std::string& name);
  // Completes those that are met as it counts.
  int GetNumAchieved();

  void RegisterForNotifications(Handle<IAchievementListener> listener);
  void UnregisterForNotifications(Handle<IAchievementListener> listener) { std::erase(_listeners, listener); }

  // A change that completes an achievement reaches a listener in the reverse of this order.
  void OnStatChanged(const std::string& statName);
  void OnAchievementChanged(const std::string& achievementName, Achievement& achi, bool force);
  void OnAchievementCompleted(const std::string& achievementName, Achievement& achi);

  std::vector<AchievementCategory> categories;  // for display only
  std::vector<Achievement> achievements;
  Statistics stats;

 protected:
  void OnCreated() override { *_instance = this; }

 private:
  using Listeners = std::vector<Handle<IAchievementListener>>;

  void EnsureInitialised();
  void Index(const Achievement& achievement, int position);
  bool IsSumMet(const std::vector<StatisticRulePair>& pairs);
  void CompleteIfMet(Achievement& achievement);
  void LoadStatistic(const JsonNode& entry);
  void LoadAchievement(const JsonNode& entry);
  bool IsSilent() const { return _isInitialising || stats._pLoadingStats(); }
  const Listeners& LivingListeners();
  template <class Method, class... Args>
  void Notify(Method method, Args&... args);

  static inline RunLocal<Handle<AchievementSystem>> _instance;

  std::optional<std::unordered_map<std::string, int>> _achievementLookup;
  std::unordered_map<std::string, Positions> _achievementStatUsageLookup;
  std::unordered_map<std::string, Positions> _achievementCategoryLookup;
  bool _isInitialising = false;
  bool _hasInitialised = false;
  Listeners _listeners;

  VELTO_REFLECT(AchievementSystem, Component, categories, achievements, stats)
};

}  // namespace VeltoEngine
