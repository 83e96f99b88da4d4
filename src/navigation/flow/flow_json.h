#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/json/json_node.h"

// Look-ups for flow documents, where anything may have been written anywhere. Unlike those of Extensions they give
// nothing, and do not raise, when `data` is not an Object.
namespace FlowJson {

inline JsonNode Get(const JsonNode& data, const std::string& key) {
  return data.Is(JsonType::Object) ? data.Find(key) : nullptr;
}

inline JsonNode Get(const JsonNode& data, const std::string& key, JsonType type) {
  const JsonNode member = Get(data, key);
  return member.Is(type) ? member : nullptr;
}

inline std::optional<std::string> GetString(const JsonNode& data, const std::string& key) {
  const JsonNode member = Get(data, key, JsonType::String);
  return member ? std::optional(member.AsString()) : std::nullopt;
}

inline std::optional<bool> GetBool(const JsonNode& data, const std::string& key) {
  const JsonNode member = Get(data, key, JsonType::Boolean);
  return member ? std::optional(member.AsBool()) : std::nullopt;
}

// The elements of an Array, or else the value alone.
inline std::vector<JsonNode> OneOrMany(const JsonNode& value) {
  return value.Is(JsonType::Array) ? value.Elements() : std::vector<JsonNode>(value ? 1 : 0, value);
}

}  // namespace FlowJson
