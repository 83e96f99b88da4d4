#include "save/slots/persistent_behaviour.h"

#include "core/data/json/json_access.h"
#include "core/data/json/json_writing.h"
#include "platform/base/error.h"

std::string PersistentBehaviour::ToString() const {
  const std::optional<std::string> text = Save();
  return Extensions::PrettyPrint(text ? JsonNode(*text) : JsonNode());
}

void PersistentBehaviour::FromString(std::string_view json) { Load(Extensions::TryLoadJson(json)); }

std::string PersistentBehaviour::persistenceKey() const { throw Error("Must Be Overridden"); }
