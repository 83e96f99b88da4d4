/*
 * Turns condition text into tests on numbered parameters and checks them against the current
 * values. Parsing adds each parameter it names, at 0 if new, and keeps its index, so a later test
 * needs no search by name. Nothing here removes or reorders parameters, which is what keeps those
 * indices good.
 */
#include "platform/animation/animator_parameters.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

std::vector<AnimatorParameters::Condition> AnimatorParameters::Parse(std::string_view text) {
  std::vector<Condition> conditions;
  // Pass takes an empty list as met.
  if (text.empty()) return conditions;
  for (const std::string& piece : Text::Split(text, '&')) conditions.push_back(ParseOne(Text::Trim(piece)));
  return conditions;
}

AnimatorParameters::Condition AnimatorParameters::ParseOne(std::string_view text) {
  using enum Condition::Test;
  // The first sign splits the text: "Speed > 0.1" becomes the name "Speed", the test IS_ABOVE and
  // the threshold 0.1. A threshold that is no number falls through to the throw.
  const size_t sign = text.find_first_of("<>");
  if (sign != std::string_view::npos) {
    if (const std::optional<float> threshold = Text::ParseFloat(Text::Trim(text.substr(sign + 1)))) {
      return {FindOrAdd(Text::Trim(text.substr(0, sign))), text[sign] == '>' ? IS_ABOVE : IS_BELOW, *threshold};
    }
  } else if (!text.empty() && text.find('=') == std::string_view::npos) {
    const bool isNegated = text.starts_with('!');
    // As an offset isNegated is 0 or 1, so "!IsHappy" loses its first character and "IsHappy"
    // loses none.
    return {FindOrAdd(text.substr(isNegated)), isNegated ? IS_CLEAR : IS_SET};
  }
  throw Error(Format("\"{}\" is not a condition", text));
}

bool AnimatorParameters::Pass(const std::vector<Condition>& conditions) {
  // All are checked before any is cleared, so a list that fails leaves its triggers set for a
  // later try.
  if (!std::ranges::all_of(conditions, [this](const Condition& condition) { return Holds(condition); })) return false;
  for (const Condition& condition : conditions) {
    Parameter& parameter = _parameters[condition.parameter];
    if (parameter.isTrigger) parameter.value = 0;
  }
  return true;
}

bool AnimatorParameters::Holds(const Condition& condition) const {
  const float value = _parameters[condition.parameter].value;
  switch (condition.test) {
    case Condition::Test::IS_SET: return value != 0;
    case Condition::Test::IS_CLEAR: return value == 0;
    case Condition::Test::IS_ABOVE: return value > condition.threshold;
    case Condition::Test::IS_BELOW: return value < condition.threshold;
  }
  return false;
}

float AnimatorParameters::Get(std::string_view name) const {
  const auto found = std::ranges::find(_parameters, name, &Parameter::name);
  return found == _parameters.end() ? 0 : found->value;
}

void AnimatorParameters::Set(std::string_view name, float value, bool isTrigger) {
  Parameter& parameter = _parameters[FindOrAdd(name)];
  parameter.value = value;
  // The latest call decides the kind: setting a trigger without the flag makes it a plain value
  // that Pass no longer clears.
  parameter.isTrigger = isTrigger;
}

size_t AnimatorParameters::FindOrAdd(std::string_view name) {
  const size_t index = std::ranges::find(_parameters, name, &Parameter::name) - _parameters.begin();
  if (index == _parameters.size()) _parameters.push_back({std::string(name)});
  return index;
}
