#pragma once

#include <optional>
#include <string_view>

#include "platform/base/error.h"
#include "platform/reflect/type.h"
#include "platform/scene/component.h"
#include "platform/text/format.h"

// Reads a field that a component lists for the scenes, such as where a drag leads. The player may look at the scene,
// and so at what its files set, but changes nothing through this. Nothing when it lists no such field.
template <class T>
std::optional<T> OptionalSceneField(const Component& component, std::string_view name) {
  for (Value value = Value::ViewObject(const_cast<Component&>(component)); value; value = value.AsBase()) {
    for (const Field& field : value.GetType()->fields) {
      if (!field.AnswersTo(name)) continue;
      if (const T* found = field.In(value).As<T>()) return *found;
    }
  }
  return std::nullopt;
}

// The same, for a field that must be there.
template <class T>
T SceneField(const Component& component, std::string_view name) {
  if (std::optional<T> found = OptionalSceneField<T>(component, name)) return *std::move(found);
  throw Error(Format("{} lists no field {} of that type", component.Owner().Name(), name));
}
