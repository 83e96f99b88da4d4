#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data/json/json_node.h"

// Anything that gives texts by path.
class ILocalisationProvider {
 public:
  virtual ~ILocalisationProvider() = default;

  virtual std::optional<std::string> GetString(std::string_view path) const = 0;
};

// Looks up texts in one part of the localisation tree, by paths such as "Settings.ExitApp". A screen can keep the node
// of its own section for as long as it likes.
class LocalisationNode : public ILocalisationProvider {
 public:
  explicit LocalisationNode(JsonNode root = nullptr) : _localisation(std::move(root)) {}

  int _numChildren() const { return _localisation.Count(); }
  std::optional<LocalisationNode> GetNode(std::string_view path) const;

  // In the current or the given language, else in the default one, else "INVALID". None when the path leads nowhere.
  std::optional<std::string> GetString(std::string_view path) const override;
  std::optional<std::string> GetString(std::string_view path, const std::string& language) const;

 protected:
  // Missing for an empty path. Unlike JsonAtPath, it does not raise for a path that runs through a text.
  static JsonNode Find(const JsonNode& root, std::string_view path);

  JsonNode _localisation;

 private:
  static std::string postProcessResponse(std::string response);
};
