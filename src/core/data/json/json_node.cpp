/*
 * Implements the shared node as a variant behind a shared pointer, with the variant's index
 * serving as the node's type. Typed access goes through Get, which checks the type and raises an
 * Error on a mismatch. It also turns a None node into the container that the caller asks for, so
 * code that must leave None nodes alone tests for them before calling it.
 */
#include "core/data/json/json_node.h"

#include <variant>

#include "core/data/json/json_members.h"
#include "platform/base/error.h"
#include "platform/text/format.h"

namespace {

using MemberMap = JsonMembers;
using ElementList = std::vector<JsonNode>;

}  // namespace

// Defined here because JsonMembers stores JsonNode values and so needs that class complete first.
// The header gets by with a pointer to Content.
struct JsonNode::Content {
  template <class T>
  explicit Content(T initial) : value(std::move(initial)) {}

  // In the order of JsonType.
  std::variant<std::monostate, MemberMap, ElementList, std::string, int32_t, int64_t, double, bool> value;
};

// Each call makes a new node with an identity of its own. The exact type of `value` picks the
// variant's alternative, so an int32_t gives an Int and an int64_t a Long.
template <class T>
JsonNode JsonNode::Holding(T value) {
  JsonNode node;
  node._content = std::make_shared<Content>(std::move(value));
  return node;
}

template <JsonType WANTED>
auto& JsonNode::Get() const {
  constexpr size_t INDEX = static_cast<size_t>(WANTED);
  if constexpr (WANTED == JsonType::Object || WANTED == JsonType::Array) {
    // Changes the node in place, so every reference to it sees the new container. Even a lookup
    // does this: Has on a None node answers false and leaves an empty Object behind.
    if (Is(JsonType::None)) return _content->value.emplace<INDEX>();
  }
  // A missing node gets past the test above, as Is is false for it, and raises here from Type().
  if (Type() != WANTED) throw Error(Format("A JSON node of type {} was used as {}", Type(), WANTED));
  return std::get<INDEX>(_content->value);
}

JsonNode::JsonNode(std::string text) : JsonNode(Holding(std::move(text))) {}
JsonNode::JsonNode(int32_t number) : JsonNode(Holding(number)) {}
JsonNode::JsonNode(int64_t number) : JsonNode(Holding(number)) {}
JsonNode::JsonNode(double number) : JsonNode(Holding(number)) {}

JsonNode JsonNode::NewNone() { return Holding(std::monostate()); }
JsonNode JsonNode::NewObject() { return Holding(MemberMap()); }
JsonNode JsonNode::NewArray() { return Holding(ElementList()); }
JsonNode JsonNode::NewBoolean(bool flag) { return Holding(flag); }

JsonType JsonNode::Type() const {
  if (!_content) throw Error("A missing JSON node was used");
  // Relies on JsonType and the variant listing their alternatives in the same order. A type added
  // to one needs the same place in the other.
  return static_cast<JsonType>(_content->value.index());
}

std::string JsonNode::AsString() const { return Get<JsonType::String>(); }
int32_t JsonNode::AsInt() const { return Get<JsonType::Int>(); }
int64_t JsonNode::AsLong() const { return Get<JsonType::Long>(); }
double JsonNode::AsDouble() const { return Get<JsonType::Double>(); }
bool JsonNode::AsBool() const { return Get<JsonType::Boolean>(); }

int JsonNode::Count() const {
  // Asks with Is before calling Get, so counting neither raises for a scalar or missing node nor
  // converts a None node.
  if (Is(JsonType::Object)) return static_cast<int>(Get<JsonType::Object>().size());
  return Is(JsonType::Array) ? static_cast<int>(Get<JsonType::Array>().size()) : 0;
}

std::vector<JsonNode::Member> JsonNode::Members() const {
  // Returns before Get, which would raise for a missing node and turn a None node into an Object.
  // Any other type, such as an Array, still raises below.
  if (!_content || Is(JsonType::None)) return {};
  const MemberMap& members = Get<JsonType::Object>();
  return {members.begin(), members.end()};
}

std::vector<JsonNode> JsonNode::Elements() const {
  // The list is copied but its nodes are shared, so a change to an element of the snapshot shows
  // in the tree.
  return !_content || Is(JsonType::None) ? ElementList() : Get<JsonType::Array>();
}

bool JsonNode::Has(const std::string& key) const { return Get<JsonType::Object>().Contains(key); }

JsonNode JsonNode::Find(const std::string& key) const {
  const JsonNode* member = Get<JsonType::Object>().Find(key);
  // Copies the reference out of the member list, so the result stays usable after members are
  // added or removed.
  return member ? *member : nullptr;
}

void JsonNode::Remove(const std::string& key) const { Get<JsonType::Object>().Remove(key); }

// Adds a missing node under a new key. The reference points into the member list and lasts only
// until that list changes, so Set assigns through it at once.
JsonNode& JsonNode::MemberSlot(std::string key) const { return Get<JsonType::Object>()[std::move(key)]; }

JsonNode JsonNode::At(int index) const {
  const ElementList& elements = Get<JsonType::Array>();
  // A None node has become an empty Array by now, so any index raises with a count of 0.
  if (index < 0 || index >= Count()) throw Error(Format("A JSON array of {} has no element {}", Count(), index));
  return elements[index];
}

void JsonNode::RemoveAt(int index) const {
  At(index);  // raises for an index out of range
  ElementList& elements = Get<JsonType::Array>();
  elements.erase(elements.begin() + index);
}

void JsonNode::AppendElement(JsonNode element) const { Get<JsonType::Array>().push_back(std::move(element)); }

std::string JsonNode::ToString() const {
  // Handled first because Type() raises for a missing node.
  if (!_content) return "";
  switch (Type()) {
    case JsonType::Object: return "JSON object";
    case JsonType::Array: return "JSON array";
    case JsonType::String: return AsString();
    case JsonType::Int: return ToText(AsInt());
    case JsonType::Long: return ToText(AsLong());
    case JsonType::Double: return ToText(AsDouble());
    case JsonType::Boolean: return ToText(AsBool());
    case JsonType::None: break;
  }
  return "Empty JSON node";
}
