#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/reflect/reflect.h"

namespace VeltoEngine {

// A named value that achievements are judged by. It is set up in the scene, as part of the Statistics that own it.
class AchievementStatistic {
 public:
  using Variant = std::variant<std::monostate, bool, int32_t, float, std::string>;

  virtual ~AchievementStatistic() = default;

  const std::string& GetStatisticName() const { return statisticName; }
  void SetStatisticName(std::string newName) { statisticName = std::move(newName); }
  // A constant is a threshold for rules to compare with. It goes back to its default when set, and is never saved.
  bool IsConst() const { return isConst; }
  void SetConstFlag(bool newValue) { isConst = newValue; }

  virtual Variant value() const { return {}; }
  // Tells the current AchievementSystem, if there is one.
  void OnChange() const;

 private:
  std::string statisticName;
  bool isConst = false;

  VELTO_RECORD(AchievementStatistic, statisticName, isConst)
};

template <class T>
class TypedStatistic : public AchievementStatistic {
 public:
  const T& GetStatDefaultValue() const { return defaultStatValue; }
  void SetDefaultStatValue(T newValue) { defaultStatValue = std::move(newValue); }
  const T& GetStatCurrentValue() const { return statValue; }

  void SetCurrentStatValue(T newValue) {
    if (newValue == statValue) return;
    statValue = IsConst() ? defaultStatValue : std::move(newValue);
    if (!IsConst()) OnChange();
  }

  Variant value() const override { return statValue; }

 private:
  T statValue{};
  T defaultStatValue{};

  VELTO_REFLECT(TypedStatistic, AchievementStatistic, statValue, defaultStatValue)
};

using AchievementStatisticBoolean = TypedStatistic<bool>;
using AchievementStatisticInteger = TypedStatistic<int32_t>;
using AchievementStatisticFloat = TypedStatistic<float>;
using AchievementStatisticString = TypedStatistic<std::string>;

}  // namespace VeltoEngine
