#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/json/json_node.h"
#include "core/data/json/json_writer.h"
#include "platform/base/handle.h"

// Writing JSON text, from values or from a tree.
namespace Extensions {

// Opens the one shared writer, which lasts until EndJson. While it is open, logs an error and gives none.
Handle<JsonWriter> BeginJson(bool isBeginObject, bool isWantValidate);
// Closes it, even when validation raises, and gives its text. When it is not open, logs an error and gives none.
std::optional<std::string> EndJson();

// Booleans, integers, doubles and texts are written as such. Anything else becomes the string of its ToText, and so
// does a float: stored texts have that form.
template <class T>
void WriteValue(JsonWriter& writer, std::string_view propertyName, const T& value) {
  writer.WritePropertyName(propertyName);
  if constexpr (std::integral<T> || std::same_as<T, double> || std::convertible_to<T, std::string_view>) {
    writer.Write(value);
  } else {
    writer.Write(ToText(value));
  }
}

// None is written as null.
template <class T>
void WriteValue(JsonWriter& writer, std::string_view propertyName, const std::optional<T>& value) {
  if (value) return WriteValue(writer, propertyName, *value);
  writer.WritePropertyName(propertyName);
  writer.WriteNull();
}

// Of any range of integers, booleans or texts.
void WriteArray(JsonWriter& writer, std::string_view propertyName, const auto& array) {
  writer.WritePropertyName(propertyName);
  writer.WriteArrayStart();
  for (const auto& element : array) writer.Write(element);
  writer.WriteArrayEnd();
}

using JsonErrorHandler = std::function<bool(const JsonNode&, const std::string& message)>;

// A missing or None node is a problem: the call that meets it stops there and gives the handler's answer, or false.
bool WriteJsonData(JsonWriter& writer, const JsonNode& jd, const JsonErrorHandler& errorHandler = nullptr);

// Compact text, through the shared writer. Empty for a missing node, and after a problem, which the handler is told.
std::string SafeToJson(const JsonNode& jd, const std::function<void(const std::string&)>& errorHandler = nullptr);

// Indented text. A None node is written as {} and a missing one as null.
std::string PrettyPrint(const JsonNode& data);

// The type of each node of the tree, one to a line.
std::string ToDebug(const JsonNode& data, std::optional<std::string_view> title = std::nullopt);

}  // namespace Extensions
