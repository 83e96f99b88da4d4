#include "core/util/member_access.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/content/asset.h"
#include "platform/scene/component.h"

namespace Extensions {
namespace {

template <class Member>
struct Found {
  explicit operator bool() const { return member; }

  // The target as the class that declares the member.
  Value OwnerIn(Value target) const {
    while (target.GetType() != declarer) target = target.AsBase();
    return target;
  }

  const Member* member = nullptr;
  const Type* declarer = nullptr;
};

template <class Member>
Found<Member> Search(const Type* type, std::vector<Member> Type::*list, std::string_view name) {
  if (!type) return {};
  if (const Found<Member> inherited = Search(type->base, list, name)) return inherited;
  const auto own = std::ranges::find(type->*list, name, &Member::name);
  return own == (type->*list).end() ? Found<Member>() : Found<Member>{&*own, type};
}

std::string TextOf(const Value& target) {
  if (const auto* component = target.As<Component>()) return component->ToString();
  if (const auto* asset = target.As<Asset>()) return asset->ToString();
  return target ? target.GetType()->name : "nothing";
}

void LogNotFound(std::string_view name, std::string_view where) {
  Log::Error(Format("Property \"{}\" not found on {}!", name, where));
}

// A new value of that type; nothing when `value` does not fit it.
Value Converted(const Value& value, const Type& type) {
  const Value converted = type.Create();
  if (!converted || converted.Assign(value)) return converted;

  if (type.kind == TypeKind::OPTIONAL) {
    const Value held = Converted(value, type.element());
    type.resize(converted.Data(), 1);
    return held && converted.Element(0).Assign(held) ? converted : Value();
  }
  if (!IsArrayOrList(type) || !IsArrayOrList(value)) return {};
  const int count = GetArrayOrListSize(value);
  type.resize(converted.Data(), count);
  for (int i = 0; i < count; ++i) {
    if (!SetArrayOrListElement(converted, i, GetArrayOrListElement(value, i))) return {};
  }
  return converted;
}

}  // namespace

Value Dereference(const Value& value) {
  if (!value) return {};
  const Type& type = *value.GetType();
  const auto view = [](Trackable* object) { return object ? Value::ViewObject(*object) : Value(); };
  switch (type.kind) {
    case TypeKind::REFERENCE: return view(type.getTarget(value.Data()));
    case TypeKind::ASSET: return view(type.getAsset(value.Data()).get());
    case TypeKind::OPTIONAL: return type.count(value.Data()) ? Dereference(value.Element(0)) : Value();
    default: return value;
  }
}

const Type& Dereference(const Type& type) {
  if (type.kind == TypeKind::OPTIONAL) return Dereference(type.element());
  const Type* target = type.target ? Types::Find(*type.target) : nullptr;
  return target ? *target : type;
}

bool Is(const Type& target, const Type& type) {
  return target.base && (target.base == &type || Is(*target.base, type));
}

bool IsArrayOrList(const Type& targetType) { return Dereference(targetType).kind == TypeKind::LIST; }

bool IsArrayOrList(const Value& target) {
  const Value list = Dereference(target);
  return list && IsArrayOrList(*list.GetType());
}

int GetArrayOrListSize(const Value& target) {
  const Value list = Dereference(target);
  return IsArrayOrList(list) ? static_cast<int>(list.GetType()->count(list.Data())) : 0;
}

Value GetArrayOrListElement(const Value& target, int index) {
  return index >= 0 && index < GetArrayOrListSize(target) ? Dereference(target).Element(index) : Value();
}

bool SetArrayOrListElement(const Value& target, int index, const Value& value) {
  const Value element = GetArrayOrListElement(target, index);
  const Value converted = element ? Converted(value, *element.GetType()) : Value();
  return converted && element.Assign(converted);
}

const Type* GetArrayOrListElementType(const Type& arrayListType) {
  return IsArrayOrList(arrayListType) ? &Dereference(arrayListType).element() : nullptr;
}

const Field* GetFieldInfo(const Type& classType, std::string_view fieldName) {
  return Search(&classType, &Type::fields, fieldName).member;
}

const Property* GetPropertyInfo(const Type& classType, std::string_view propertyName) {
  return Search(&classType, &Type::properties, propertyName).member;
}

bool HasFieldOrProperty(const Type& targetType, std::string_view name,
                        const std::function<bool(const Field&)>& isMatchField,
                        const std::function<bool(const Property&)>& isMatchProperty) {
  const auto isMatch = [](const auto* member, const auto& test) { return member && (!test || test(*member)); };
  return isMatch(GetFieldInfo(targetType, name), isMatchField) ||
         isMatch(GetPropertyInfo(targetType, name), isMatchProperty);
}

bool HasFieldOrProperty(const Type& targetType, std::string_view name, const Type* type) {
  const auto hasType = [=](const auto& member) { return !type || &member.type() == type; };
  return HasFieldOrProperty(targetType, name, hasType, hasType);
}

bool HasFieldOrProperty(const Value& target, std::string_view name, const Type* type) {
  const Value object = Dereference(target);
  return object && HasFieldOrProperty(*object.GetType(), name, type);
}

Value GetFieldOrProperty(const Value& target, std::string_view name, bool logErrorIfNotFound) {
  const Value object = Dereference(target);
  if (const auto field = Search(object.GetType(), &Type::fields, name)) return field.member->In(field.OwnerIn(object));
  if (const auto property = Search(object.GetType(), &Type::properties, name)) {
    return property.member->Get(property.OwnerIn(object));
  }
  if (logErrorIfNotFound) LogNotFound(name, TextOf(object));
  return {};
}

const Type* GetFieldOrPropertyType(const Type& targetType, std::string_view name, bool logErrorIfNotFound) {
  if (const Field* field = GetFieldInfo(targetType, name)) return &field->type();
  if (const Property* property = GetPropertyInfo(targetType, name)) return &property->type();
  if (logErrorIfNotFound) LogNotFound(name, "type " + targetType.name);
  return nullptr;
}

const Type* GetFieldOrPropertyType(const Value& target, std::string_view name, bool logErrorIfNotFound) {
  const Value object = Dereference(target);
  return object ? GetFieldOrPropertyType(*object.GetType(), name, logErrorIfNotFound) : nullptr;
}

bool SetFieldOrProperty(const Value& target, std::string_view name, const Value& value, bool logErrorIfNotFound) {
  const Value object = Dereference(target);
  const auto onError = [&](const std::string& problem) {
    if (logErrorIfNotFound) Log::Error(Format("{}, Field={}, Target={}", problem, name, TextOf(object)));
  };
  if (const auto field = Search(object.GetType(), &Type::fields, name)) {
    const auto write = [&](const Value& fitting) { return field.member->In(field.OwnerIn(object)).Assign(fitting); };
    return SetMember(field.member->type(), write, value, onError);
  }
  if (const auto property = Search(object.GetType(), &Type::properties, name)) {
    const auto write = [&](const Value& fitting) { return property.member->Set(property.OwnerIn(object), fitting); };
    return SetMember(property.member->type(), write, value, onError);
  }
  if (logErrorIfNotFound) LogNotFound(name, TextOf(object));
  return false;
}

bool SetMember(const Type& memberType, const std::function<bool(const Value&)>& setMember, const Value& value,
               const std::function<void(const std::string&)>& onError) {
  const auto fail = [&](const std::string& problem) {
    if (onError) onError(problem);
    return false;
  };
  if (IsArrayOrList(value) && !IsArrayOrList(memberType)) return fail("Member is not array/list!");
  // The copy is whole before the member is touched, so the value may be the member's own list.
  const Value converted = Converted(value, memberType);
  if (!converted) return fail("Value does not fit the member!");
  return setMember(converted) || fail("Member is read-only!");
}

}  // namespace Extensions
