/*
 * Keeps the process-wide registry of types and carries out property writes and method calls on
 * type-erased values. A given value is first converted to the member's own type, and the member is
 * reached only when that works.
 */
#include "platform/reflect/type.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "platform/base/type_name.h"

namespace {

// Describes code, not a run, so it lasts as long as the process.
struct Registry {
  std::map<std::string, const Type*, std::less<>> byName;
  std::unordered_map<std::type_index, const Type*> byId;
};

Registry& AllTypes() {
  static Registry registry;
  return registry;
}

Value Converted(const Value& value, const Type& type) {
  const Value converted = type.Create();
  return converted.Assign(value) ? converted : Value();
}

}  // namespace

bool Property::Set(const Value& owner, const Value& value) const {
  // A read-only property has no write function, so the value stays empty and the result is false.
  const Value converted = write ? Converted(value, type()) : Value();
  if (converted) write(setter, owner.Data(), converted.Data());
  return static_cast<bool>(converted);
}

bool Method::Call(const Value& owner, const Value& argument) const {
  const Value converted = parameter && argument ? Converted(argument, parameter()) : Value();
  if (parameter && !converted) return false;
  // For a method without a parameter the argument is empty, and its invoke function ignores it.
  invoke(member, owner.Data(), converted.Data());
  return true;
}

Value Type::Create() const {
  if (!create) return {};
  const std::shared_ptr<void> data = create();
  return {*this, data.get(), data};
}

namespace Types {

void Add(const Type& type) {
  // A known type ends the walk up the bases, as they were added along with it.
  if (!AllTypes().byId.emplace(*type.id, &type).second) return;
  // A full name replaces a short name that already took this key, while a short name never
  // replaces anything.
  AllTypes().byName[type.name] = &type;
  AllTypes().byName.emplace(ShortTypeName(*type.id), &type);
  if (type.base) Add(*type.base);
}

const Type* Find(std::string_view name) {
  const auto found = AllTypes().byName.find(name);
  return found == AllTypes().byName.end() ? nullptr : found->second;
}

const Type* Find(const std::type_info& id) {
  const auto found = AllTypes().byId.find(id);
  return found == AllTypes().byId.end() ? nullptr : found->second;
}

}  // namespace Types
