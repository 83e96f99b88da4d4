#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/config/config_data.h"

// Writes a JSON configuration: a schema decides its shape, and a source supplies the values.
// The keywords are "$ref", "allOf", "anyOf" and "oneOf" (all three alike), "type", "properties", "items" and "default",
// which is only checked for its type.
namespace ConfigData {

// Supplies values by path.
class ISource {
 public:
  virtual ~ISource() = default;

  virtual JsonNode GetValue(const Path& path) = 0;
  virtual int GetArrayLength(const Path& path) = 0;
  // Who supplies the sub-tree: this source, another whose paths then start there, or null to leave it out.
  virtual ISource* GetSource(const Path& path) = 0;
};

// A source that has nothing but what its subclass has a hook for.
class SourceBase : public ISource {
 public:
  JsonNode GetValue(const Path& path) final { return GetConfigValue(path); }
  int GetArrayLength(const Path& path) final { return GetConfigArrayLength(path); }
  ISource* GetSource(const Path& path) final { return GetConfigSource(path); }

 protected:
  virtual JsonNode GetConfigValue(const Path&) { return nullptr; }
  virtual int GetConfigArrayLength(const Path&) { return 0; }
  virtual ISource* GetConfigSource(const Path&) { return this; }
};

class TargetSourceBase : public TargetBase, public SourceBase {};

// A main schema and the sub-schemas that "$ref" can name.
class ISchemas {
 public:
  virtual ~ISchemas() = default;

  virtual JsonNode _pMainSchema() const = 0;
  virtual JsonNode GetSubSchema(const std::string& schemaId) const = 0;
};

// A faulty part of the schema is warned about and left out. One that nests without end gives nothing at all.
JsonNode WriteConfig(ISource& configSource, const ISchemas& configSchemas);
JsonNode WriteConfigData(ISource& configSource, Path& currPath, const JsonNode& configSchema,
                         const ISchemas* configSchemas);

// None for an unknown name.
JsonType GetJsonType(std::string_view typeName);
std::string GetLogTag(const Path& path);

// An Object of the main "schema" and its "refs".
JsonNode ConcatSchema(const ISchemas& schema);
// An Object from each id that the schema leads to, in order of discovery, to its sub-schema or a missing node.
JsonNode FindSchemaRefs(const JsonNode& schema, const ISchemas& schemas);
void FindSchemaRefs(const JsonNode& schema, const ISchemas& schemas, const JsonNode& refs);

// Visits every scalar, with its key or its index as text; one that is the root has an empty key.
void EnumerateJson(const JsonNode& data, const std::function<void(const std::string& key, const JsonNode&)>& onElement);

}  // namespace ConfigData
