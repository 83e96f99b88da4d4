/*
 * Stores flow variables and conditions, and evaluates the expressions that conditional links use.
 * EvaluateFlowExpression and EvaluateFlowFunction work through nested JSON by way of each other,
 * and a null node stands for a result that could not be computed, so callers must test for it.
 * ReplaceFlowVariables is a separate path: it builds a copy of JSON data in which texts that refer
 * to variables give way to values.
 */
#include <compare>

#include "core/data/json/json_editing.h"
#include "navigation/flow/flow_chart.h"
#include "navigation/flow/flow_json.h"
#include "platform/base/log.h"
#include "platform/text/format.h"
#include "platform/text/text.h"

namespace {

// A function named by a relation and the initial of its operands' type, such as "LEI" or "EQS".
struct Comparison {
  static std::optional<Comparison> Parse(std::string_view name);
  bool Holds(const JsonNode& left, const JsonNode& right) const;

  JsonType operandType;
  // A partial ordering serves all three operand types: comparing floats yields one, and the
  // orderings of integers and texts convert to it.
  bool (*accepts)(std::partial_ordering);
};

std::optional<Comparison> Comparison::Parse(std::string_view name) {
  static constexpr struct {
    std::string_view prefix;
    bool (*accepts)(std::partial_ordering);
    bool isForTexts;
  } RELATIONS[] = {{"EQ", std::is_eq, true},    {"NE", std::is_neq, true}, {"LT", std::is_lt, false},
                   {"LE", std::is_lteq, false}, {"GT", std::is_gt, false}, {"GE", std::is_gteq, false}};

  for (const auto& [prefix, accepts, isForTexts] : RELATIONS) {
    if (!name.starts_with(prefix)) continue;
    // The rest must be exactly one known letter. LEI splits into LE and I, while LTS finds no
    // match because texts have only the equality relations.
    const std::string_view initial = name.substr(prefix.size());
    if (initial == "I") return Comparison{JsonType::Int, accepts};
    if (initial == "F") return Comparison{JsonType::Double, accepts};
    if (initial == "S" && isForTexts) return Comparison{JsonType::String, accepts};
  }
  return std::nullopt;
}

// Both nodes must already be of operandType, which EvaluateFlowFunction ensures through
// EvaluateAs.
bool Comparison::Holds(const JsonNode& left, const JsonNode& right) const {
  if (operandType == JsonType::Int) return accepts(left.AsInt() <=> right.AsInt());
  if (operandType == JsonType::String) return accepts(left.AsString() <=> right.AsString());
  // Differences too small for a float vanish, so 1.0 and 1.00000001 count as equal.
  return accepts(static_cast<float>(left.AsDouble()) <=> static_cast<float>(right.AsDouble()));
}

// Types are not converted: an integer 2 given to LTF becomes null, and so does the whole
// comparison.
JsonNode EvaluateAs(JsonType type, const FlowChart& chart, const JsonNode& expression) {
  const JsonNode value = chart.EvaluateFlowExpression(expression);
  return value.Is(type) ? value : nullptr;
}

// AND stops at the first false operand, and OR at the first true one.
JsonNode EvaluateUntil(bool decisive, const FlowChart& chart, std::span<const JsonNode> operands) {
  if (operands.empty()) return nullptr;
  for (const JsonNode& operand : operands) {
    const JsonNode value = EvaluateAs(JsonType::Boolean, chart, operand);
    // Order matters for bad operands: OR over true and 5 is true, because 5 is never reached, but
    // OR over 5 and true is null.
    if (!value) return nullptr;
    if (value.AsBool() == decisive) return JsonNode(decisive);
  }
  return JsonNode(!decisive);
}

}  // namespace

void FlowChart::SetFlowVariable(const std::string& name, const JsonNode& value) {
  // The copy keeps later changes to the caller's JSON out of the variable.
  _flowVariables[name] = Extensions::DeepCopyJson(value);
  _cachedLocation.reset();
}

JsonNode FlowChart::GetFlowVariable(const std::string& name) const {
  const JsonNode* value = _flowVariables.Find(name);
  return value ? *value : nullptr;
}

void FlowChart::SetFlowCondition(const std::string& name, bool value) {
  // Wrapping the fixed value in a function lets TryGetFlowCondition call stored conditions in one
  // way.
  SetFlowCondition(name, DFlowConditionFunc([value] { return value; }));
}

std::optional<bool> FlowChart::TryGetFlowCondition(const std::string& name, bool isTryFlowVars) const {
  if (const DFlowConditionFunc* stored = _flowConditions.Find(name)) {
    const DFlowConditionFunc condition = *stored;  // it may set conditions itself
    // An empty function counts as false rather than unknown. A stored condition also hides a
    // variable of the same name.
    return condition && condition();
  }
  const JsonNode variable = GetFlowVariable(name);
  return isTryFlowVars && variable.Is(JsonType::Boolean) ? std::optional(variable.AsBool()) : std::nullopt;
}

JsonNode FlowChart::ReplaceFlowVariables(const JsonNode& data) const {
  if (data.Is(JsonType::Object)) {
    const JsonNode copy = JsonNode::NewObject();
    for (const auto& [key, member] : data.Members()) copy.Set(key, ReplaceFlowVariables(member));
    return copy;
  }
  if (data.Is(JsonType::Array)) {
    const JsonNode copy = JsonNode::NewArray();
    for (const JsonNode& element : data.Elements()) copy.Add(ReplaceFlowVariables(element));
    return copy;
  }

  // A variable replaces the whole text and keeps its own type, so any words around the reference
  // are lost. References inside the value are not replaced in turn.
  const std::string name = data.Is(JsonType::String) ? ParseFlowVariableId(data.AsString()).value_or("") : "";
  if (name.empty()) return Extensions::DeepCopyJson(data);
  if (const JsonNode value = GetFlowVariable(name)) return Extensions::DeepCopyJson(value);
  // The text left in place tells a variable that was set to null from one that was never set.
  return JsonNode(_flowVariables.Contains(name) ? Format("null variable '{}'", name)
                                                : Format("missing variable '{}'", name));
}

std::optional<std::string> FlowChart::ParseFlowVariableId(std::string_view text) const {
  // With ${ as prefix and } as suffix, "go ${ x } now" is cut to " x } now", the suffix is found
  // at 3, and the trimmed name is x. Without a suffix setting, the name runs to the end of the
  // text.
  const size_t prefixAt = text.find(_flowVarPrefix);
  if (prefixAt == text.npos) return std::nullopt;
  text.remove_prefix(prefixAt + _flowVarPrefix.size());

  const size_t length = _flowVarSuffix.empty() ? text.size() : text.find(_flowVarSuffix);
  if (text.empty() || length == text.npos) return std::nullopt;
  return Text::Trim(text.substr(0, length));
}

JsonNode FlowChart::EvaluateFlowExpression(const JsonNode& exprData) const {
  // Anything but an object is a literal and stands for itself.
  if (!exprData.Is(JsonType::Object)) return exprData;
  const std::optional<std::string> writtenType = FlowJson::GetString(exprData, "type");
  if (!writtenType) return nullptr;

  // Types and function names ignore case, but names of conditions and variables are looked up as
  // written.
  const std::string type = Text::ToUpper(*writtenType);
  const std::optional<std::string> name = FlowJson::GetString(exprData, "name");
  if (type == "CONDITION") return name ? JsonNode(GetFlowCondition(*name)) : nullptr;
  if (type == "VARIABLE") return name ? GetFlowVariable(*name) : nullptr;
  if (type == "FUNCTION") return name ? EvaluateFlowFunction(Text::ToUpper(*name), exprData.Find("args")) : nullptr;
  Log::Error("Unhandled flow expression type: " + type);
  return nullptr;
}

JsonNode FlowChart::EvaluateFlowFunction(const std::string& name, const JsonNode& args) const {
  // Arguments that are not an array count as no operands, which gives null for known functions.
  const std::vector<JsonNode> operands = args.Is(JsonType::Array) ? args.Elements() : std::vector<JsonNode>();
  if (name == "AND") return EvaluateUntil(false, *this, operands);
  if (name == "OR") return EvaluateUntil(true, *this, operands);
  if (name == "NOT") {
    const JsonNode value = operands.size() == 1 ? EvaluateAs(JsonType::Boolean, *this, operands[0]) : nullptr;
    return value ? JsonNode(!value.AsBool()) : nullptr;
  }

  const std::optional<Comparison> comparison = Comparison::Parse(name);
  if (!comparison) Log::Error("Unhandled flow function: " + name);
  if (!comparison || operands.size() != 2) return nullptr;
  // For LEI with 2 and 3, both operands evaluate as Int and 2 <= 3 gives true. The right operand
  // is not evaluated once the left one has failed.
  const JsonNode left = EvaluateAs(comparison->operandType, *this, operands[0]);
  const JsonNode right = left ? EvaluateAs(comparison->operandType, *this, operands[1]) : nullptr;
  return right ? JsonNode(comparison->Holds(left, right)) : nullptr;
}
