#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/reflect/enums.h"

// None is a node that holds nothing yet, which is also what "{}" reads as.
enum class JsonType { None, Object, Array, String, Int, Long, Double, Boolean };
VELTO_ENUM(JsonType, None, Object, Array, String, Int, Long, Double, Boolean)

// A shared reference to one node of a JSON tree, or a missing node. As with a pointer, copies name the same node, a
// const one can change it, and == compares identity. A node lives for as long as anything refers to it.
// Using a node as a type that it is not raises an Error; there are no conversions, not even from Int to Double.
class JsonNode {
 public:
  using Member = std::pair<std::string, JsonNode>;

  JsonNode() = default;
  JsonNode(std::nullptr_t) {}
  explicit JsonNode(std::string text);
  explicit JsonNode(std::string_view text) : JsonNode(std::string(text)) {}
  explicit JsonNode(const char* text) : JsonNode(std::string(text)) {}
  explicit JsonNode(int32_t number);
  explicit JsonNode(int64_t number);
  explicit JsonNode(double number);
  explicit JsonNode(std::same_as<bool> auto flag) : JsonNode(NewBoolean(flag)) {}

  static JsonNode NewNone();
  static JsonNode NewObject();
  static JsonNode NewArray();

  // Whether there is a node at all, whatever it holds.
  explicit operator bool() const { return _content != nullptr; }
  bool operator==(const JsonNode&) const = default;

  JsonType Type() const;
  // False for a missing node.
  bool Is(JsonType type) const { return _content && Type() == type; }

  std::string AsString() const;
  int32_t AsInt() const;
  int64_t AsLong() const;
  double AsDouble() const;
  bool AsBool() const;

  // Of an Object or an Array; 0 for anything else.
  int Count() const;
  // These two are snapshots, so the node may change during a loop over them. A missing or None node has none.
  std::vector<Member> Members() const;
  std::vector<JsonNode> Elements() const;

  // Each of these first turns a None node into an empty Object.
  bool Has(const std::string& key) const;
  JsonNode Find(const std::string& key) const;  // missing when there is no such member
  void Remove(const std::string& key) const;
  // Takes a node or a plain value. An existing member keeps its position.
  template <class T = JsonNode>
  void Set(std::string key, T value) const {
    MemberSlot(std::move(key)) = JsonNode(std::move(value));
  }

  // Each of these first turns a None node into an empty Array.
  JsonNode At(int index) const;
  void RemoveAt(int index) const;
  template <class T = JsonNode>
  void Add(T value) const {
    AppendElement(JsonNode(std::move(value)));
  }

  // A scalar's text, or a few words on any other node. For JSON text see json_writing.h.
  std::string ToString() const;
  friend std::string ToText(const JsonNode& node) { return node.ToString(); }

 private:
  struct Content;

  template <class T>
  static JsonNode Holding(T value);
  static JsonNode NewBoolean(bool flag);

  template <JsonType WANTED>
  auto& Get() const;
  JsonNode& MemberSlot(std::string key) const;
  void AppendElement(JsonNode element) const;

  std::shared_ptr<Content> _content;
};
