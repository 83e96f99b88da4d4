#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/config/config_schema.h"
#include "platform/content/text_resource.h"
#include "platform/scene/component.h"

// Holds a default configuration and its schemas, each known by its resource's name. It has no data until whoever uses
// it calls Initialise, which with `_isUseJsonLoader` must wait until the loader is ready.
class ConfigFiles : public Component, public ConfigData::ISchemas {
 public:
  void Initialise();
  JsonNode LoadJsonFile(const TextResource& file) const;
  // Ignores letter case, and finds the main schema too.
  JsonNode FindSchemaData(std::string_view schemaName) const;

  std::optional<std::string> _pDefaultConfigName() const;
  std::optional<std::string> _pMainSchemaName() const;
  JsonNode _pDefaultConfigData() const { return _defaultConfigData; }
  JsonNode _pMainSchemaData() const { return _mainSchemaData; }

  JsonNode _pMainSchema() const override { return _mainSchemaData; }
  JsonNode GetSubSchema(const std::string& specId) const override { return FindSchemaData(specId); }

 private:
  std::shared_ptr<TextResource> _defaultConfig;
  std::shared_ptr<TextResource> _mainSchema;
  std::vector<std::shared_ptr<TextResource>> _subSchemas;
  bool _isUseJsonLoader = false;

  JsonNode _defaultConfigData;
  JsonNode _mainSchemaData;
  std::vector<JsonNode> _subSchemaData;  // position for position with `_subSchemas`

  VELTO_REFLECT(ConfigFiles, Component, _defaultConfig, _mainSchema, _subSchemas, _isUseJsonLoader, Initialise)
};
