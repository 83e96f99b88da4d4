/*
 * Loads the JSON of the configured text resources in one go, then answers lookups by resource name
 * from the nodes it kept. An unset resource gives a missing node.
 */
#include "core/data/config/config_files.h"

#include "core/data/json/json_access.h"
#include "core/data/json/json_loader.h"
#include "platform/text/text.h"

namespace {

std::optional<std::string> NameOf(const std::shared_ptr<TextResource>& file) {
  return file ? std::optional(file->Name()) : std::nullopt;
}

}  // namespace

void ConfigFiles::Initialise() {
  const auto load = [this](const std::shared_ptr<TextResource>& file) { return file ? LoadJsonFile(*file) : nullptr; };
  _defaultConfigData = load(_defaultConfig);
  _mainSchemaData = load(_mainSchema);
  // Lets a repeated Initialise replace the data instead of appending to it.
  _subSchemaData.clear();
  // An unset entry still adds a node, which keeps the two lists in step.
  for (const auto& file : _subSchemas) _subSchemaData.push_back(load(file));
}

JsonNode ConfigFiles::LoadJsonFile(const TextResource& file) const {
  // The loader is asked by name alone; the file's own contents are parsed only without it.
  return _isUseJsonLoader ? JsonLoader::data(file.Name()) : Extensions::LoadJson(file.Contents());
}

JsonNode ConfigFiles::FindSchemaData(std::string_view schemaName) const {
  const auto isNamedSo = [&](const std::shared_ptr<TextResource>& file) {
    return file && Text::EqualsIgnoringCase(file->Name(), schemaName);
  };
  if (isNamedSo(_mainSchema)) return _mainSchemaData;
  // Both sizes are tested because the data list is empty until Initialise has run. Among equal
  // names the first wins.
  for (size_t i = 0; i < _subSchemaData.size() && i < _subSchemas.size(); ++i) {
    if (isNamedSo(_subSchemas[i])) return _subSchemaData[i];
  }
  return nullptr;
}

std::optional<std::string> ConfigFiles::_pDefaultConfigName() const { return NameOf(_defaultConfig); }
std::optional<std::string> ConfigFiles::_pMainSchemaName() const { return NameOf(_mainSchema); }
