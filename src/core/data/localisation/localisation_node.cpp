#include "core/data/localisation/localisation_node.h"

#include "core/data/json/json_access.h"
#include "core/data/localisation/localisation_facade.h"
#include "platform/text/text.h"

std::optional<LocalisationNode> LocalisationNode::GetNode(std::string_view path) const {
  if (!_localisation) LocalisationFacade::Log(Format("The localisation node at [{}] has no localisation data", path));
  const JsonNode node = Find(_localisation, path);
  return node ? std::optional(LocalisationNode(node)) : std::nullopt;
}

std::optional<std::string> LocalisationNode::GetString(std::string_view path) const {
  return GetString(path, LocalisationFacade::Instance().language());
}

std::optional<std::string> LocalisationNode::GetString(std::string_view path, const std::string& language) const {
  const JsonNode node = Find(_localisation, path);
  if (!node) return std::nullopt;
  if (node.Is(JsonType::Object)) {
    for (const std::string& code : {language, *LocalisationFacade::defaultLang}) {
      if (const auto text = Extensions::TryGetString(node, code)) return postProcessResponse(*text);
    }
  }
  return LocalisationFacade::INVALID_STRING;
}

JsonNode LocalisationNode::Find(const JsonNode& root, std::string_view path) {
  if (path.empty()) return nullptr;
  JsonNode node = root;
  for (const std::string& key : Text::SplitAtAny(path, "./")) {
    node = node.Is(JsonType::Object) ? node.Find(key) : nullptr;
  }
  return node;
}

std::string LocalisationNode::postProcessResponse(std::string response) {
  if (*LocalisationFacade::DO_DOUBLE_TEXT) response += " " + response;
  if (!*LocalisationFacade::DO_OVERRIDE_TEXT_COLOUR) return response;
  return Format(LocalisationFacade::OVERRIDE_TEMPLATE, LocalisationFacade::OVERRIDE_COLOUR, response);
}
