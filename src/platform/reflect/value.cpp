/*
 * Reaches objects through the functions and base links in their Type, so that callers need not
 * know the C++ class. AsBase climbs one class at a time, and Cast and Call repeat it until an
 * empty Value ends the chain.
 */
#include "platform/reflect/value.h"

#include "platform/base/error.h"
#include "platform/base/trackable.h"
#include "platform/reflect/type.h"
#include "platform/text/format.h"

// Both typeid and the cast to void* go by the most derived class, so type and address fit even
// where Trackable is not at the object's start.
Value Value::ViewObject(Trackable& object) {
  const Type* type = Types::Find(typeid(object));
  return type ? Value(*type, dynamic_cast<void*>(&object)) : Value();
}

Value Value::AsBase() const { return _data && _type->base ? Inner(*_type->base, _type->toBase(_data)) : Value(); }

Value Value::Element(size_t index) const { return Inner(_type->element(), _type->at(_data, index)); }

void* Value::Cast(const std::type_info& wanted) const {
  for (Value value = *this; value; value = value.AsBase()) {
    if (*value._type->id == wanted) return value._data;
  }
  return nullptr;
}

bool Value::Assign(const Value& source) const {
  if (!_data) return false;
  if (source._type == _type && _type->assign) {
    _type->assign(_data, source._data);
    return true;
  }
  if (source && source._type->kind != _type->kind) return false;
  switch (_type->kind) {
    case TypeKind::REFERENCE: return _type->setTarget(_data, source ? source._type->getTarget(source._data) : nullptr);
    case TypeKind::ASSET: return _type->setAsset(_data, source ? source._type->getAsset(source._data) : nullptr);
    // A filled source of another optional type is refused; only an empty one clears this.
    case TypeKind::OPTIONAL:
      if (!source) _type->resize(_data, 0);
      return !source;
    default: return false;
  }
}

bool Value::Call(std::string_view name, const Value& argument) const {
  for (Value owner = *this; owner; owner = owner.AsBase()) {
    for (const Method& method : owner._type->methods) {
      if (method.name != name) continue;
      // Passes the owner, not *this, because a base part can have another address.
      if (method.Call(owner, argument)) return true;
      throw Error(Format("The method \"{}\" needs an argument of type {}", name, method.parameter().name));
    }
  }
  return false;
}
