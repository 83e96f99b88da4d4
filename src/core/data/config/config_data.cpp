/*
 * Walks a JSON tree and reports it to a target, with one shared path that gains a key before each
 * child and loses it afterwards. ReadConfigData brackets each node and finds out who reads it,
 * ReadContent reports the node's value or length, and ReadChild leads back to ReadConfigData for
 * what lies below. The typed Read functions stand apart from the walk: each converts one node and
 * answers through callbacks.
 */
#include "core/data/config/config_data.h"

#include "platform/text/text.h"

namespace ConfigData {
namespace {

void ReadChild(ITarget& target, Path& path, std::string key, const JsonNode& child) {
  path.Add(std::move(key));
  ReadConfigData(target, path, child);
  path.RemoveLast();
}

void ReadContent(ITarget& target, Path& path, const JsonNode& node) {
  if (node.Is(JsonType::Array)) {
    target.SetArrayLength(path, node.Count());
    for (int i = 0; i < node.Count(); ++i) ReadChild(target, path, ToText(i), node.At(i));
  } else if (node.Is(JsonType::Object)) {
    for (const auto& [key, member] : node.Members()) ReadChild(target, path, key, member);
  } else if (!node.Is(JsonType::None)) {
    target.SetValue(path, node);
  }
}

// `convert` gives none for a String that it cannot parse, and for a node of a type that it does not take.
template <class T, class Convert>
void Read(const JsonNode& node, const OnSuccess<T>& onSuccess, const OnFail& onFail, Convert convert) {
  const auto fail = [&](const std::string& message) {
    if (onFail) onFail(message);
  };
  if (!node) return fail("null valueData");
  // Without a receiver the conversion is not tried, so only a missing node can be reported as a
  // failure.
  if (!onSuccess) return;
  if (const std::optional<T> value = convert()) return onSuccess(*value);
  // For ReadInt, the text "abc" gives the first message and a Boolean the second.
  fail(node.Is(JsonType::String) ? "string cannot be parsed" : Format("unexpected type: {}", node.Type()));
}

}  // namespace

void ReadConfig(ITarget& configObject, const JsonNode& configData) {
  Path path;
  ReadConfigData(configObject, path, configData);
}

void ReadConfigData(ITarget& configTarget, Path& currPath, const JsonNode& configData) {
  if (!configData) return;
  configTarget.BeginRead(currPath);
  // The root of a walk is read by the target itself without asking. A target that takes over a
  // sub-tree starts at an empty path, so it is not asked about its own root either.
  ITarget* reader = currPath._pIsEmpty() ? &configTarget : configTarget.GetTarget(currPath);
  if (reader == &configTarget) {
    ReadContent(configTarget, currPath, configData);
  } else if (reader) {
    // Starts a fresh path: if the hand-over happens at "a", the member "b" below it reaches the
    // new reader as "b" alone.
    ReadConfig(*reader, configData);
  }
  // Comes even when the sub-tree was skipped or handed over, so each BeginRead has its EndRead.
  configTarget.EndRead(currPath);
}

void ReadFloat(const JsonNode& valueData, const OnSuccess<float>& onSuccess, const OnFail& onFail) {
  Read(valueData, onSuccess, onFail, [&]() -> std::optional<float> {
    if (valueData.Is(JsonType::Double)) return static_cast<float>(valueData.AsDouble());
    // A float cannot hold every large int: 16777217 becomes 16777216.
    if (valueData.Is(JsonType::Int)) return static_cast<float>(valueData.AsInt());
    return valueData.Is(JsonType::String) ? Text::ParseFloat(valueData.AsString()) : std::nullopt;
  });
}

void ReadInt(const JsonNode& valueData, const OnSuccess<int>& onSuccess, const OnFail& onFail) {
  Read(valueData, onSuccess, onFail, [&]() -> std::optional<int> {
    if (valueData.Is(JsonType::Int)) return valueData.AsInt();
    return valueData.Is(JsonType::String) ? Text::ParseInt(valueData.AsString()) : std::nullopt;
  });
}

void ReadBool(const JsonNode& valueData, const OnSuccess<bool>& onSuccess, const OnFail& onFail) {
  Read(valueData, onSuccess, onFail, [&]() -> std::optional<bool> {
    if (valueData.Is(JsonType::Boolean)) return valueData.AsBool();
    return valueData.Is(JsonType::String) ? Text::ParseBool(valueData.AsString()) : std::nullopt;
  });
}

void ReadString(const JsonNode& valueData, const OnSuccess<std::string>& onSuccess, const OnFail& onFail) {
  Read(valueData, onSuccess, onFail,
       [&] { return valueData.Is(JsonType::String) ? std::optional(valueData.AsString()) : std::nullopt; });
}

}  // namespace ConfigData
