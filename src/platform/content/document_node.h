#pragma once

// Internal to the scene reader: the one header that includes the JSON library.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A value in a scene document, with the way to it, so that every complaint can say where. It points into the document.
class DocumentNode {
 public:
  using Json = nlohmann::ordered_json;

  // Allows comments. Raises an Error for bad syntax, a key given twice, or nesting without end.
  static Json Parse(std::string_view text);

  explicit DocumentNode(const Json& json, std::string place = "") : _json(&json), _place(std::move(place)) {}

  const Json* operator->() const { return _json; }
  const std::string& Place() const { return _place; }
  [[noreturn]] void Fail(std::string_view problem) const;

  // All of these fail on a value of another kind.
  bool Bool() const;
  int64_t Integer() const;
  double Number() const;
  const std::string& String() const;
  std::vector<DocumentNode> Elements() const;
  std::vector<std::pair<std::string, DocumentNode>> Members() const;
  std::optional<DocumentNode> Member(const std::string& key) const;
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

 private:
  void Expect(bool isRight, std::string_view what) const;

  const Json* _json;
  std::string _place;
};
