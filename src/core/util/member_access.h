#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/reflect/type.h"
#include "platform/reflect/value.h"

// Reads and writes the members that a class lists in VELTO_REFLECT, by their exact names. A field comes before a
// property, and a base class's member before a derived class's.
// A target is made by Value::ViewObject or Value::View. A handle, an asset or an optional stands for what it holds.
namespace Extensions {

// What a handle, an asset or an optional holds, as its own class; anything else as it is.
Value Dereference(const Value& value);
const Type& Dereference(const Type& type);

// Whether `type` is a base class of `target`, at any depth. No type is its own base.
bool Is(const Type& target, const Type& type);

// A std::vector serves as both array and list. For anything else, and out of range, these give nothing or false.
bool IsArrayOrList(const Type& targetType);
bool IsArrayOrList(const Value& target);
int GetArrayOrListSize(const Value& target);
Value GetArrayOrListElement(const Value& target, int index);
bool SetArrayOrListElement(const Value& target, int index, const Value& value);
const Type* GetArrayOrListElementType(const Type& arrayListType);

const Field* GetFieldInfo(const Type& classType, std::string_view fieldName);
const Property* GetPropertyInfo(const Type& classType, std::string_view propertyName);

// An empty test accepts any member.
bool HasFieldOrProperty(const Type& targetType, std::string_view name,
                        const std::function<bool(const Field&)>& isMatchField,
                        const std::function<bool(const Property&)>& isMatchProperty);
// With a `type`, only a member of exactly that type counts.
bool HasFieldOrProperty(const Type& targetType, std::string_view name, const Type* type = nullptr);
bool HasFieldOrProperty(const Value& target, std::string_view name, const Type* type = nullptr);

// A view of a field, or a copy of a property's value.
Value GetFieldOrProperty(const Value& target, std::string_view name, bool logErrorIfNotFound);
const Type* GetFieldOrPropertyType(const Type& targetType, std::string_view name, bool logErrorIfNotFound);
const Type* GetFieldOrPropertyType(const Value& target, std::string_view name, bool logErrorIfNotFound);

// False, with no change, when there is no such member, it is read-only, or the value does not fit it.
bool SetFieldOrProperty(const Value& target, std::string_view name, const Value& value, bool logErrorIfNotFound);

// Hands `setMember` a copy of the value as a `memberType`. A list is converted element by element.
bool SetMember(const Type& memberType, const std::function<bool(const Value&)>& setMember, const Value& value,
               const std::function<void(const std::string&)>& onError);

}  // namespace Extensions
