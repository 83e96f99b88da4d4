#pragma once

#include <string_view>

#include "platform/geometry/vector.h"
#include "platform/scene/component.h"

struct Property;

// One thing that a track sets, looked up once so that setting it is cheap. It may outlive its object.
class AnimatedValue {
 public:
  // Raises an Error when the object has no such property, or none that keyframes can set.
  AnimatedValue(SceneObject& object, std::string_view property);

  bool IsRotation() const { return _kind == Kind::ROTATION; }
  // "active", or a component's flag.
  bool IsFlag() const { return _kind == Kind::ACTIVE || _kind == Kind::FLAG; }
  // A rotation is a quaternion's x, y, z and w, of any length. A flag is on from 0.5.
  void Set(Vector4 value) const;

  bool operator==(const AnimatedValue&) const = default;

 private:
  enum class Kind { POSITION, ROTATION, SCALE, ACTIVE, FLAG, FLOAT, VECTOR2, VECTOR3, VECTOR4, COLOR };

  void FindMember(std::string_view className, std::string_view name);
  void TakeKindOf(const Type& type);
  template <class T>
  void SetMember(T value) const;

  Handle<SceneObject> _object;
  Kind _kind = Kind::POSITION;
  Handle<Component> _component;
  const Property* _property = nullptr;
  void* _address = nullptr;  // of the field, or of the property's owner
};
