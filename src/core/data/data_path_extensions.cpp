/*
 * Resolves a path one element at a time against reflected types or live values. Reading loops
 * forward through Step, while writing recurses down to the last element, assigns there, and on the
 * way back hands changed copies to their owners.
 */
#include "core/data/data_path_extensions.h"

#include "core/util/member_access.h"

namespace VeltoEngine::DataPathExtensions {
namespace {

Value Step(const DataPath& path, size_t position, const Value& owner) {
  if (const std::optional<int> index = path._pIndices()[position]) {
    return Extensions::GetArrayOrListElement(owner, *index);
  }
  return Extensions::GetFieldOrProperty(owner, path._pElements()[position], false);
}

// Whether `inner` is a property's copy of the data, which has to be handed to the setter once it is changed.
bool IsCopy(const Value& owner, std::string_view name, const Value& inner) {
  // References and assets lead to shared data, and a name found as a field needs no setter. What
  // remains came from a property, where changing the value alone would leave the owner as it was.
  const TypeKind kind = inner.GetType()->kind;
  return kind != TypeKind::REFERENCE && kind != TypeKind::ASSET &&
         !Extensions::GetFieldInfo(*Extensions::Dereference(owner).GetType(), name);
}

bool SetFrom(const DataPath& path, size_t position, const Value& owner, const Value& newValue) {
  const std::string& name = path._pElements()[position];
  const std::optional<int> index = path._pIndices()[position];
  if (position + 1 == path._pElements().size()) {
    return index ? Extensions::SetArrayOrListElement(owner, *index, newValue)
                 : Extensions::SetFieldOrProperty(owner, name, newValue, false);
  }
  const Value inner = Step(path, position, owner);
  if (!SetFrom(path, position + 1, inner, newValue)) return false;
  // Runs innermost first: for "a.b.c", `c` is set in `b`, then `b` goes back into `a`, then `a`
  // into the root, each only where it is a copy.
  if (!index && IsCopy(owner, name, inner)) Extensions::SetFieldOrProperty(owner, name, inner, false);
  return true;
}

}  // namespace

const Type* GetType(const DataPath& dataPath, const Type& rootType) {
  const Type* type = &rootType;
  // Works on types alone, without an object; the first step that finds no type ends the walk with
  // null.
  for (size_t i = 0; type && i < dataPath._pElements().size(); ++i) {
    const Type& owner = Extensions::Dereference(*type);
    type = dataPath._pIndices()[i] ? Extensions::GetArrayOrListElementType(owner)
                                   : Extensions::GetFieldOrPropertyType(owner, dataPath._pElements()[i], false);
  }
  return type;
}

Value GetValue(const DataPath& dataPath, const Value& rootObject) {
  Value value = rootObject;
  for (size_t i = 0; i < dataPath._pElements().size(); ++i) value = Step(dataPath, i, value);
  return value;
}

void SetValue(const DataPath& dataPath, const Value& rootObject, const Value& newValue) {
  if (!dataPath._pIsEmpty()) SetFrom(dataPath, 0, rootObject, newValue);
}

}  // namespace VeltoEngine::DataPathExtensions
