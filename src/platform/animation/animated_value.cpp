/*
 * Finds once what a property name refers to, then writes keyframe values there. A name without a
 * dot is one of the object's own; one with a dot leads through reflection to a member of a
 * component. The kind found at construction picks the type that Set writes, so each kind must
 * match the member's real type.
 */
#include "platform/animation/animated_value.h"

#include "platform/base/error.h"
#include "platform/geometry/color.h"
#include "platform/reflect/type.h"
#include "platform/text/format.h"

namespace {

bool IsOfClass(Component& component, const Type* wanted) {
  // Going up through the bases lets a base class's name find a derived component. With a null
  // `wanted` the walk runs off the end and matches nothing.
  const Type* type = component.Reflect().GetType();
  while (type && type != wanted) type = type->base;
  return type != nullptr;
}

}  // namespace

AnimatedValue::AnimatedValue(SceneObject& object, std::string_view property) : _object(object) {
  // Split at the last dot, so "a.b.c" means member c of class a.b.
  if (const size_t dot = property.rfind('.'); dot != std::string_view::npos) {
    FindMember(property.substr(0, dot), property.substr(dot + 1));
  } else if (property == "rotation") {
    _kind = Kind::ROTATION;
  } else if (property == "scale") {
    _kind = Kind::SCALE;
  } else if (property == "active") {
    _kind = Kind::ACTIVE;
  } else if (property != "position") {
    throw Error("an object has no such property");
  }
}

void AnimatedValue::FindMember(std::string_view className, std::string_view name) {
  for (const auto& component : _object->Components()) {
    if (!_component && IsOfClass(*component, Types::Find(className))) _component = *component;
  }
  if (!_component) throw Error(Format("the object has no {}", className));

  // From the derived class to its bases, so the nearest usable member of that name wins. At each
  // level a settable property comes before a field.
  for (Value owner = _component->Reflect(); owner; owner = owner.AsBase()) {
    for (const Property& property : owner.GetType()->properties) {
      if (property.name != name || !property.write) continue;
      _property = &property;
      _address = owner.Data();
      return TakeKindOf(property.type());
    }
    for (const Field& field : owner.GetType()->fields) {
      if (!field.AnswersTo(name)) continue;
      _address = field.In(owner).Data();
      return TakeKindOf(field.type());
    }
  }
  throw Error(Format("{} has no such field or settable property", className));
}

void AnimatedValue::TakeKindOf(const Type& type) {
  const auto take = [&](const std::type_info& id, Kind kind) {
    // Set even on a mismatch, but || stops at the first match, which leaves the right kind.
    _kind = kind;
    return *type.id == id;
  };
  const bool isKnown = take(typeid(bool), Kind::FLAG) || take(typeid(float), Kind::FLOAT) ||
                       take(typeid(Vector2), Kind::VECTOR2) || take(typeid(Vector3), Kind::VECTOR3) ||
                       take(typeid(Vector4), Kind::VECTOR4) || take(typeid(Color), Kind::COLOR);
  if (!isKnown) throw Error(Format("a {} cannot be animated", type.name));
}

template <class T>
void AnimatedValue::SetMember(T value) const {
  // Once the component is gone, _address no longer points at a live member, so this check must
  // come first.
  if (!_component) return;
  if (_property) {
    _property->write(_property->setter, _address, &value);
  } else {
    *static_cast<T*>(_address) = value;
  }
}

void AnimatedValue::Set(Vector4 value) const {
  SceneObject* object = _object.Get();
  if (!object) return;
  switch (_kind) {
    case Kind::POSITION: return object->SetLocalPosition(value);
    // The quaternion takes w first, while the keyframe keeps it last: (0, 0, 0, 1) goes in as 1,
    // 0, 0, 0.
    case Kind::ROTATION: return object->SetLocalRotation({value.w, value.x, value.y, value.z});
    case Kind::SCALE: return object->SetLocalScale(value);
    case Kind::ACTIVE: return object->SetActive(value.x >= 0.5f);
    case Kind::FLAG: return SetMember(value.x >= 0.5f);
    case Kind::FLOAT: return SetMember(value.x);
    case Kind::VECTOR2: return SetMember(Vector2(value));
    case Kind::VECTOR3: return SetMember(Vector3(value));
    case Kind::VECTOR4: return SetMember(value);
    case Kind::COLOR: return SetMember(Color(value.r, value.g, value.b, value.a));
  }
}
