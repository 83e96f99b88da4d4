#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/data/json/json_node.h"
#include "platform/reflect/value.h"

// Reading JSON. A missing node, a missing key or a member of another type quietly gives nothing or the default, so
// calls can be chained. Looking for a key in an Array or a scalar raises an Error.
namespace Extensions {

// Missing for an empty text, and for one that holds no object member (see JsonMapperLite). Raises for a malformed one.
JsonNode LoadJson(std::string_view json);
// For text from outside: logs that error and gives a missing node.
JsonNode LoadJsonOrLog(std::string_view json);
// The same without a word, for a caller that reports it in its own way.
JsonNode TryLoadJson(std::string_view json);

JsonNode TryGet(const JsonNode& data, const std::string& key);
JsonNode TryGet(const JsonNode& data, const std::string& key, JsonType type);

std::optional<std::string> TryGetString(const JsonNode& data, const std::string& key);
std::string TryGetString(const JsonNode& data, const std::string& key, std::string_view defaultValue);
int TryGetInt(const JsonNode& data, const std::string& key, int defaultValue);
double TryGetDouble(const JsonNode& data, const std::string& key, double defaultValue);
bool TryGetBool(const JsonNode& data, const std::string& key, bool defaultValue);

// Keys are separated by "." or "/". An empty piece is a key too, so the empty path does not give `root`.
JsonNode JsonAtPath(const JsonNode& root, std::string_view path);
JsonNode JsonAtPath(const JsonNode& root, std::span<const std::string> nodes, size_t startIndex);

// A scalar as its C++ value, an Object or an Array as the JsonNode itself, and nothing for the rest.
Value GetValue(const JsonNode& data, bool castDoubleToFloat);
const Type* GetSystemType(const JsonNode& data, bool castDoubleToFloat);

void Enumerate(const JsonNode& data, const std::function<void(const std::string& key, const JsonNode&)>& action);

}  // namespace Extensions

namespace Utils {

// The member's ToString, whatever its type. Where there is no such member, logs a message and gives none.
std::optional<std::string> tryParseJson(const std::string& elementKey, const JsonNode& dataToParse);

}  // namespace Utils
