#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/json/json_node.h"

// Reads the tracking configuration without ever raising: a mistake in it must not stop the caller of a metric.
namespace TrackingJson {

// Missing unless `node` is an object that has it.
inline JsonNode MemberOf(const JsonNode& node, const std::string& key) {
  return node.Is(JsonType::Object) ? node.Find(key) : nullptr;
}

inline std::vector<JsonNode::Member> MembersOf(const JsonNode& node) {
  return node.Is(JsonType::Object) ? node.Members() : std::vector<JsonNode::Member>();
}

inline std::optional<std::string> TextOf(const JsonNode& node, const std::string& key) {
  const JsonNode member = MemberOf(node, key);
  return member ? std::optional(member.ToString()) : std::nullopt;
}

inline bool IsTrue(const JsonNode& node, const std::string& key) {
  const JsonNode member = MemberOf(node, key);
  return member.Is(JsonType::Boolean) && member.AsBool();
}

}  // namespace TrackingJson
