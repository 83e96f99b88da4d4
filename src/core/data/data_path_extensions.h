#pragma once

#include "core/data/data_path.h"
#include "platform/reflect/value.h"

// Follows a DataPath through reflected members and lists, and through the handles, assets and optionals on the way.
// A path that leads nowhere quietly gives nothing, or changes nothing.
namespace VeltoEngine::DataPathExtensions {

const Type* GetType(const DataPath& dataPath, const Type& rootType);
Value GetValue(const DataPath& dataPath, const Value& rootObject);
void SetValue(const DataPath& dataPath, const Value& rootObject, const Value& newValue);

}  // namespace VeltoEngine::DataPathExtensions
