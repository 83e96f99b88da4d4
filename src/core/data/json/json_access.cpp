/*
 * Reads JSON leniently on top of JsonMapperLite and JsonNode. The loaders differ only in what they
 * do with a parse error. The typed getters share one lookup that checks the member's type, and
 * path lookups repeat the plain one key by key, so a gap anywhere carries through as a missing
 * node. GetValue turns nodes into reflected values.
 */
#include "core/data/json/json_access.h"

#include "core/data/json/json_mapper_lite.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/reflect/type_of.h"
#include "platform/text/text.h"

namespace Extensions {

JsonNode LoadJson(std::string_view json) { return json.empty() ? nullptr : JsonMapperLite::ToObject(json); }

JsonNode LoadJsonOrLog(std::string_view json) {
  JsonNode root;
  // `root` is assigned only when parsing gets through, so after an error it is still the missing
  // node.
  Guarded(nullptr, [&] { root = LoadJson(json); });
  return root;
}

JsonNode TryLoadJson(std::string_view json) {
  try {
    return LoadJson(json);
  } catch (const Error&) {
    return nullptr;
  }
}

JsonNode TryGet(const JsonNode& data, const std::string& key) { return data ? data.Find(key) : nullptr; }

JsonNode TryGet(const JsonNode& data, const std::string& key, JsonType type) {
  const JsonNode member = TryGet(data, key);
  // There is no conversion between number types: a member held as Int is missing when asked for as
  // Double, and TryGetDouble then gives its default.
  return member.Is(type) ? member : nullptr;
}

std::optional<std::string> TryGetString(const JsonNode& data, const std::string& key) {
  const JsonNode member = TryGet(data, key, JsonType::String);
  return member ? std::optional(member.AsString()) : std::nullopt;
}

std::string TryGetString(const JsonNode& data, const std::string& key, std::string_view defaultValue) {
  return TryGetString(data, key).value_or(std::string(defaultValue));
}

int TryGetInt(const JsonNode& data, const std::string& key, int defaultValue) {
  const JsonNode member = TryGet(data, key, JsonType::Int);
  return member ? member.AsInt() : defaultValue;
}

double TryGetDouble(const JsonNode& data, const std::string& key, double defaultValue) {
  const JsonNode member = TryGet(data, key, JsonType::Double);
  return member ? member.AsDouble() : defaultValue;
}

bool TryGetBool(const JsonNode& data, const std::string& key, bool defaultValue) {
  const JsonNode member = TryGet(data, key, JsonType::Boolean);
  return member ? member.AsBool() : defaultValue;
}

JsonNode JsonAtPath(const JsonNode& root, std::string_view path) {
  // Both separators may be mixed, so "a.b/c" looks up "a", then "b", then "c".
  return JsonAtPath(root, Text::SplitAtAny(path, "./"), 0);
}

JsonNode JsonAtPath(const JsonNode& root, std::span<const std::string> nodes, size_t startIndex) {
  JsonNode node = root;
  // Once a key is not found, `node` is missing and the remaining lookups pass that on. A start
  // index at or past the end leaves `root` itself.
  for (size_t i = startIndex; i < nodes.size(); ++i) node = TryGet(node, nodes[i]);
  return node;
}

Value GetValue(const JsonNode& data, bool castDoubleToFloat) {
  // A missing node is treated as None, so both end in the empty Value.
  switch (data ? data.Type() : JsonType::None) {
    case JsonType::Object:
    case JsonType::Array: return Value::Of(data);
    case JsonType::String: return Value::Of(data.AsString());
    case JsonType::Int: return Value::Of(data.AsInt());
    case JsonType::Long: return Value::Of(data.AsLong());
    case JsonType::Double:
      // The choice changes the type inside the Value, not just its precision, and so also what
      // GetSystemType reports.
      return castDoubleToFloat ? Value::Of(static_cast<float>(data.AsDouble())) : Value::Of(data.AsDouble());
    case JsonType::Boolean: return Value::Of(data.AsBool());
    case JsonType::None: break;
  }
  return {};
}

const Type* GetSystemType(const JsonNode& data, bool castDoubleToFloat) {
  // Derived from the converted value, so the type cannot drift from what GetValue returns for the
  // same arguments.
  return GetValue(data, castDoubleToFloat).GetType();
}

void Enumerate(const JsonNode& data, const std::function<void(const std::string&, const JsonNode&)>& action) {
  for (const auto& [key, member] : data.Members()) action(key, member);
}

}  // namespace Extensions

std::optional<std::string> Utils::tryParseJson(const std::string& elementKey, const JsonNode& dataToParse) {
  // Stands for the case where Find returns nothing without raising; an Error, as from looking in
  // an Array, replaces it with its own text. Both cases then share the log call below.
  std::string problem = "There is no such member";
  try {
    if (const JsonNode member = dataToParse.Find(elementKey)) return member.ToString();
  } catch (const Error& error) {
    problem = error.what();
  }
  Log::Message(Format("Utils:  Exception caught while getting element [{}]. Error [{}]", elementKey, problem));
  return std::nullopt;
}
