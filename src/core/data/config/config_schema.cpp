/*
 * Writes JSON by walking a schema and asking a source for the values, and also collects the
 * sub-schemas that a schema refers to. Write is the recursive centre: it settles which source
 * supplies the place, then WriteByKeyword passes on to a reference, a combination or a plain type,
 * and members and elements come back to Write through WriteChild. A faulty part is logged and
 * becomes a missing node, which the level above leaves out. Depth and the give-up flag belong to
 * one run, so each WriteConfigData call makes its own writer.
 */
#include "core/data/config/config_schema.h"

#include <algorithm>

#include "core/data/json/json_access.h"
#include "core/data/json/json_editing.h"
#include "platform/base/log.h"
#include "platform/base/scope_exit.h"

namespace ConfigData {
namespace {

using Extensions::TryGet;
using Extensions::TryGetString;

// One run of the writer.
class SchemaWriter {
 public:
  explicit SchemaWriter(const ISchemas* schemas) : _schemas(schemas) {}

  JsonNode WriteRoot(ISource& source, Path& path, const JsonNode& schema) {
    const JsonNode result = Write({source, path}, schema);
    // The levels above the point of giving up may still have put together a partial result, which
    // is dropped here.
    return _hasGivenUp ? nullptr : result;
  }

 private:
  static constexpr int MAX_DEPTH = 500;

  struct Place {
    ISource& source;
    Path& path;
    // WriteChild starts a new, empty list, so a tree schema may name itself again for its
    // children. The source's answers then end the nesting, or MAX_DEPTH does.
    std::vector<std::string> openRefs{};  // followed since the source or the path last changed
  };

  static JsonNode Warn(const Place& place, std::string_view message) {
    Log::Warning(Format("{}{}", GetLogTag(place.path), message));
    return nullptr;
  }

  JsonNode Write(const Place& place, const JsonNode& schema) {
    if (!schema || _hasGivenUp) return nullptr;
    // A schema that holds itself, over a source that never says no. Cutting each branch in turn could take for ever.
    if (_depth == MAX_DEPTH) {
      // From here on each Write returns at once, which ends the whole run and not just this
      // branch.
      _hasGivenUp = true;
      return Warn(place, "Bad schema");
    }
    ++_depth;
    const ScopeExit leave([this] { --_depth; });

    ISource* supplier = place.path._pIsEmpty() ? &place.source : place.source.GetSource(place.path);
    if (supplier == &place.source) return WriteByKeyword(place, schema);
    Path freshPath;
    // The same schema goes on under the new source, with an empty path, so that source is not
    // asked to delegate its own root.
    return supplier ? Write({*supplier, freshPath}, schema) : nullptr;
  }

  JsonNode WriteByKeyword(const Place& place, const JsonNode& schema) {
    if (!schema.Is(JsonType::Object)) return Warn(place, "Bad schema");
    // A "$ref" outranks whatever stands beside it, and a combining list outranks "type". Of
    // several lists only the first in the order below is used.
    if (const auto id = TryGetString(schema, "$ref")) return WriteReferenced(place, *id);
    for (const char* keyword : {"allOf", "anyOf", "oneOf"}) {
      if (const JsonNode list = TryGet(schema, keyword, JsonType::Array)) return WriteCombined(place, list);
    }
    return WriteByType(place, schema);
  }

  // The place is taken by value, so the id added here is seen further down this chain but not by
  // its neighbours: two entries of one "allOf" may both refer to the same id.
  JsonNode WriteReferenced(Place place, const std::string& id) {
    if (!_schemas) return Warn(place, "No sub-schemas");
    // Catches a circle that never moves to a child. If A refers to B and B to A, the list holds A
    // and B when A comes up again.
    if (std::ranges::count(place.openRefs, id)) return Warn(place, "Bad schema");
    const JsonNode subSchema = _schemas->GetSubSchema(id);
    if (!subSchema) return Warn(place, "Failed to find sub-schema: " + id);
    place.openRefs.push_back(id);
    return Write(place, subSchema);
  }

  JsonNode WriteCombined(const Place& place, const JsonNode& subSchemas) {
    JsonNode combined;
    for (const JsonNode& subSchema : subSchemas.Elements()) {
      // Every entry is written for the same place. Results that are Objects are merged; another
      // kind of result is returned at once if it comes before any Object, and is otherwise dropped
      // with a warning. An Object, a number and an Object thus give the two Objects merged.
      const JsonNode result = Write(place, subSchema);
      if (result.Is(JsonType::Object)) {
        combined = Extensions::MergeJsonObjects(combined, result);
      } else if (result) {
        if (!combined) return result;
        Warn(place, "Can't merge data");
      }
    }
    return combined;
  }

  JsonNode WriteByType(const Place& place, const JsonNode& schema) {
    const std::optional<std::string> typeName = TryGetString(schema, "type");
    if (!typeName) return Warn(place, "No type in schema");
    const JsonType type = GetJsonType(*typeName);
    if (type == JsonType::None) return Warn(place, Format("Bad type '{}' in schema", *typeName));
    if (const JsonNode fallback = schema.Find("default"); fallback && !fallback.Is(type)) {
      // A mismatch leaves out the whole part, not just the default: "integer" with the default "5"
      // as a String writes nothing.
      return Warn(place, Format("Bad default type '{}' in schema", fallback.Type()));
    }
    if (type == JsonType::Object) return WriteObject(place, TryGet(schema, "properties", JsonType::Object));
    if (type == JsonType::Array) return WriteArray(place, TryGet(schema, "items", JsonType::Object));
    return place.source.GetValue(place.path);
  }

  JsonNode WriteObject(const Place& place, const JsonNode& properties) {
    const JsonNode object = JsonNode::NewObject();
    for (const auto& [key, subSchema] : properties.Members()) {
      // A member without a result loses its key, but the object itself is written even if it ends
      // up empty.
      if (const JsonNode member = WriteChild(place, key, subSchema)) object.Set(key, member);
    }
    return object;
  }

  JsonNode WriteArray(const Place& place, const JsonNode& items) {
    const JsonNode array = JsonNode::NewArray();
    // Without "items" the source is not asked for a length, and the array stays empty.
    const int length = items ? place.source.GetArrayLength(place.path) : 0;
    for (int i = 0; i < length; ++i) {
      // Elements without a result leave no gap: if only index 1 of 3 is missing, the source's 0
      // and 2 become 0 and 1.
      if (const JsonNode element = WriteChild(place, ToText(i), items)) array.Add(element);
    }
    return array;
  }

  JsonNode WriteChild(const Place& parent, std::string key, const JsonNode& schema) {
    parent.path.Add(std::move(key));
    // The path is shared with the caller, so the key has to go again however Write ends.
    const ScopeExit restorePath([&] { parent.path.RemoveLast(); });
    return Write({parent.source, parent.path}, schema);
  }

  const ISchemas* _schemas;
  int _depth = 0;
  bool _hasGivenUp = false;
};

void VisitScalars(const std::string& key, const JsonNode& node,
                  const std::function<void(const std::string&, const JsonNode&)>& onElement) {
  if (node.Is(JsonType::Object)) {
    // Only the nearest key is passed on, not the path: {"a": {"b": 1}} is reported as "b" with 1.
    for (const auto& [memberKey, member] : node.Members()) VisitScalars(memberKey, member, onElement);
  } else if (node.Is(JsonType::Array)) {
    for (int i = 0; i < node.Count(); ++i) VisitScalars(ToText(i), node.At(i), onElement);
  } else if (node && !node.Is(JsonType::None)) {
    onElement(key, node);
  }
}

}  // namespace

JsonNode WriteConfig(ISource& configSource, const ISchemas& configSchemas) {
  Path path;
  return WriteConfigData(configSource, path, configSchemas._pMainSchema(), &configSchemas);
}

JsonNode WriteConfigData(ISource& configSource, Path& currPath, const JsonNode& configSchema,
                         const ISchemas* configSchemas) {
  // With null `configSchemas` the writing still works, but each "$ref" is warned about and left
  // out.
  return SchemaWriter(configSchemas).WriteRoot(configSource, currPath, configSchema);
}

JsonType GetJsonType(std::string_view typeName) {
  constexpr std::pair<std::string_view, JsonType> TYPES[] = {
      {"number", JsonType::Double}, {"integer", JsonType::Int}, {"boolean", JsonType::Boolean},
      {"string", JsonType::String}, {"array", JsonType::Array}, {"object", JsonType::Object}};
  for (const auto& [name, type] : TYPES) {
    // The match is exact, so "Integer" gives None.
    if (name == typeName) return type;
  }
  return JsonType::None;
}

std::string GetLogTag(const Path& path) { return Format("[ConfigData:{}] ", path._pFullPath()); }

JsonNode ConcatSchema(const ISchemas& schema) {
  const JsonNode bundle = JsonNode::NewObject();
  bundle.Set("schema", schema._pMainSchema());
  bundle.Set("refs", FindSchemaRefs(schema._pMainSchema(), schema));
  return bundle;
}

JsonNode FindSchemaRefs(const JsonNode& schema, const ISchemas& schemas) {
  const JsonNode refs = JsonNode::NewObject();
  FindSchemaRefs(schema, schemas, refs);
  return refs;
}

void FindSchemaRefs(const JsonNode& schema, const ISchemas& schemas, const JsonNode& refs) {
  EnumerateJson(schema, [&](const std::string& key, const JsonNode& id) {
    if (key != "$ref" || !id.Is(JsonType::String) || refs.Has(id.AsString())) return;
    const JsonNode subSchema = schemas.GetSubSchema(id.AsString());
    // Entering the id before going deeper ends circles: if A and B refer to each other, A is
    // already there when B's text is searched. `refs` is a handle, so Set changes the object that
    // the caller holds, and all levels fill the same one.
    refs.Set(id.AsString(), subSchema);
    FindSchemaRefs(subSchema, schemas, refs);
  });
}

void EnumerateJson(const JsonNode& data, const std::function<void(const std::string&, const JsonNode&)>& onElement) {
  VisitScalars("", data, onElement);
}

}  // namespace ConfigData
