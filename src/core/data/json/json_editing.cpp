/*
 * Copies, merges and prunes trees of shared nodes. A merge walks two Objects together and hands
 * whatever it cannot merge to DeepCopyJson, so the target takes no node from its source.
 * AddChildren, by contrast, puts the same nodes into a second parent. The functions change a tree
 * through const references, because a JsonNode only refers to its node.
 */
#include "core/data/json/json_editing.h"

#include <algorithm>

namespace Extensions {

JsonNode DeepCopyJson(const JsonNode& src) {
  // A missing node stays missing, while a None node is copied to a new None node.
  if (!src) return nullptr;
  switch (src.Type()) {
    case JsonType::Object: {
      const JsonNode copy = JsonNode::NewObject();
      for (const auto& [key, member] : src.Members()) copy.Set(key, DeepCopyJson(member));
      return copy;
    }
    case JsonType::Array: {
      const JsonNode copy = JsonNode::NewArray();
      for (const JsonNode& element : src.Elements()) copy.Add(DeepCopyJson(element));
      return copy;
    }
    case JsonType::String: return JsonNode(src.AsString());
    case JsonType::Int: return JsonNode(src.AsInt());
    case JsonType::Long: return JsonNode(src.AsLong());
    case JsonType::Double: return JsonNode(src.AsDouble());
    case JsonType::Boolean: return JsonNode(src.AsBool());
    case JsonType::None: break;
  }
  return JsonNode::NewNone();
}

JsonNode MergeJsonObjects(const JsonNode& objA, const JsonNode& objB) {
  const JsonNode merged = JsonNode::NewObject();
  MergeJsonObjectChildren(merged, objA);
  MergeJsonObjectChildren(merged, objB);
  return merged;
}

bool MergeJsonObjectChildren(const JsonNode& objA, const JsonNode& objB) {
  if (!objA.Is(JsonType::Object) || !objB.Is(JsonType::Object)) return false;
  for (const auto& [key, member] : objB.Members()) {
    // The recursive call is false unless both sides are Objects, which covers a key that objA
    // lacks. Merging {"a": {"y": 2}} into {"a": {"x": 1}} keeps x and adds y, while merging {"a":
    // 5} replaces the whole of a.
    if (!MergeJsonObjectChildren(objA.Find(key), member)) objA.Set(key, DeepCopyJson(member));
  }
  return true;
}

void AddChildren(const JsonNode& data, const JsonNode& root) {
  for (const auto& [key, member] : root.Members()) data.Set(key, member);
}

void TryRemove(const JsonNode& thisData, const std::string& key) {
  if (thisData.Is(JsonType::Object)) thisData.Remove(key);
}

void TryRemove(const JsonNode& thisData, const JsonNode& childData) {
  if (thisData.Is(JsonType::Object)) {
    // `found` points into this snapshot, so its key stays valid while Remove changes the node
    // itself.
    const std::vector<JsonNode::Member> members = thisData.Members();
    const auto found = std::ranges::find(members, childData, &JsonNode::Member::second);
    if (found != members.end()) thisData.Remove(found->first);
  } else if (thisData.Is(JsonType::Array)) {
    const std::vector<JsonNode> elements = thisData.Elements();
    const auto found = std::ranges::find(elements, childData);
    if (found != elements.end()) thisData.RemoveAt(static_cast<int>(found - elements.begin()));
  }
}

}  // namespace Extensions
