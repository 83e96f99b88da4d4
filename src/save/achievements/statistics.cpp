/*
 * Stores and compares named statistics held in four lists, one for each kind. Two maps built from
 * the lists turn a name into its kind and its position, and the typed setters and getters go
 * through Find, which checks both. Rules are evaluated by reading both sides through those getters
 * and handing them to one shared comparison. The maps are not updated when a list changes, so
 * Initialise must run again after adding, removing or reordering statistics.
 */
#include "save/achievements/statistics.h"

#include "platform/base/log.h"

namespace VeltoEngine {
namespace {

using enum StatType;
using enum StatisticRulePair::RULE;

// With optional texts, an absent one equals another absent one and sorts before any text, even an
// empty one.
template <class T>
bool Compare(const T& a, const T& b, StatisticRulePair::RULE rule) {
  switch (rule) {
    case EQUAL: return a == b;
    case NOTEQUAL: return a != b;
    case GREATER_THAN: return a > b;
    case LESS_THAN: return a < b;
    case GREATER_THAN_EQUALTO: return a >= b;
    case LESS_THAN_EQUALTO: return a <= b;
    case SUM_GREATER_EQUALTO: break;
  }
  return false;
}

}  // namespace

void Statistics::Initialise() {
  _indexLookup.clear();
  _statTypeLookup.clear();
  // Both maps are written together, so they describe the same statistic. Later lists replace
  // earlier ones: a name in both booleans and strings ends up as a STRING.
  const auto index = [this](const auto& list, STAT_TYPE type) {
    for (size_t i = 0; i < list.size(); ++i) {
      _indexLookup[list[i].GetStatisticName()] = i;
      _statTypeLookup[list[i].GetStatisticName()] = type;
    }
  };
  index(booleans, BOOLEAN);
  index(floats, FLOAT);
  index(integers, INTEGER);
  index(strings, STRING);
}

std::optional<StatType> Statistics::GetStatType(const std::string& name) {
  // Makes the first lookup build the index, which is why even the getters are not const.
  if (_statTypeLookup.empty()) Initialise();
  const auto found = _statTypeLookup.find(name);
  return found == _statTypeLookup.end() ? std::nullopt : std::optional(found->second);
}

template <class Statistic>
Statistic* Statistics::Find(std::vector<Statistic>& list, STAT_TYPE type, const std::string& name) {
  // The kind is tested first, so the [] lookups run only for an indexed name and insert nothing.
  // The size test catches a list that has shrunk since it was indexed. The pointer lasts until the
  // list reallocates.
  if (GetStatType(name) == type && _indexLookup[name] < list.size()) return &list[_indexLookup[name]];
  Log::Warning("Could not find Statistic: " + name);
  return nullptr;
}

void Statistics::SetStatBoolean(const std::string& name, bool newValue) {
  if (auto* statistic = Find(booleans, BOOLEAN, name)) statistic->SetCurrentStatValue(newValue);
}

void Statistics::SetStatInteger(const std::string& name, int32_t newValue) {
  if (auto* statistic = Find(integers, INTEGER, name)) statistic->SetCurrentStatValue(newValue);
}

void Statistics::SetStatFloat(const std::string& name, float newValue) {
  if (auto* statistic = Find(floats, FLOAT, name)) statistic->SetCurrentStatValue(newValue);
}

void Statistics::SetStatString(const std::string& name, std::string newValue) {
  if (auto* statistic = Find(strings, STRING, name)) statistic->SetCurrentStatValue(std::move(newValue));
}

void Statistics::IncrementStatInteger(const std::string& name, int32_t amount) {
  if (auto* statistic = Find(integers, INTEGER, name)) {
    // Adding in 64 bits avoids signed overflow, and the cast then wraps: 2147483647 plus 1 gives
    // -2147483648.
    statistic->SetCurrentStatValue(static_cast<int32_t>(int64_t{statistic->GetStatCurrentValue()} + amount));
  }
}

bool Statistics::GetStatBoolean(const std::string& name) {
  const auto* statistic = Find(booleans, BOOLEAN, name);
  return statistic && statistic->GetStatCurrentValue();
}

int32_t Statistics::GetStatInteger(const std::string& name) {
  const auto* statistic = Find(integers, INTEGER, name);
  return statistic ? statistic->GetStatCurrentValue() : 0;
}

float Statistics::GetStatFloat(const std::string& name) {
  const auto* statistic = Find(floats, FLOAT, name);
  return statistic ? statistic->GetStatCurrentValue() : 0;
}

std::optional<std::string> Statistics::GetStatString(const std::string& name) {
  const auto* statistic = Find(strings, STRING, name);
  return statistic ? std::optional(statistic->GetStatCurrentValue()) : std::nullopt;
}

float Statistics::GetAsNumber(STAT_TYPE type, const std::string& name) {
  switch (type) {
    case BOOLEAN: return GetStatBoolean(name) ? 1 : 0;
    // A float holds whole numbers exactly only up to 16777216, so 16777217 counts as 16777216.
    case INTEGER: return static_cast<float>(GetStatInteger(name));
    case FLOAT: return GetStatFloat(name);
    case STRING: break;
  }
  return 0;
}

std::optional<std::string> Statistics::GetAsText(STAT_TYPE type, const std::string& name) {
  switch (type) {
    case BOOLEAN: return ToText(GetStatBoolean(name));
    case INTEGER: return ToText(GetStatInteger(name));
    case FLOAT: return ToText(GetStatFloat(name));
    case STRING: break;
  }
  return GetStatString(name);
}

bool Statistics::HasStatRuleBeenMet(const StatisticRulePair& pair) {
  // Binds by position, so the order of the fields in StatisticRulePair matters here.
  const auto& [typeA, a, rule, typeB, b] = pair;
  switch (typeA == typeB ? typeA : STRING) {
    case BOOLEAN: return EvaluateBool(GetStatBoolean(a), GetStatBoolean(b), rule);
    case INTEGER: return EvaluateInt(GetStatInteger(a), GetStatInteger(b), rule);
    case FLOAT: return EvaluateFloat(GetStatFloat(a), GetStatFloat(b), rule);
    case STRING: break;
  }
  return EvaluateString(GetAsText(typeA, a), GetAsText(typeB, b), rule);
}

bool Statistics::EvaluateBool(bool a, bool b, RULE rule) {
  // Ordering rules are refused before Compare, where true > false would hold.
  return (rule == EQUAL || rule == NOTEQUAL) && Compare(a, b, rule);
}

bool Statistics::EvaluateInt(int32_t a, int32_t b, RULE rule) { return Compare(a, b, rule); }

bool Statistics::EvaluateFloat(float a, float b, RULE rule) { return Compare(a, b, rule); }

bool Statistics::EvaluateString(const std::optional<std::string>& a, const std::optional<std::string>& b, RULE rule) {
  // std::string compares bytes as unsigned, which for UTF-8 text is the order of the code points.
  return Compare(a, b, rule);
}

}  // namespace VeltoEngine
