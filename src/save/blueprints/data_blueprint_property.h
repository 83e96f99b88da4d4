#pragma once

#include <memory>
#include <string>

#include "core/data/json/json_node.h"
#include "platform/base/handle.h"
#include "platform/reflect/value.h"

class AudioClip;
class SceneObject;
class Texture;

namespace DataBlueprints {

// One value of a DataBlueprint, and the member of a target that receives it. It keeps a slot for every kind.
class DataBlueprintProperty {
 public:
  // A document may give these by number.
  enum class ValueType { String = 3, Int = 4, Float = 6, Bool = 7, Prefab = 8, Texture = 9, AudioClip = 10 };
  VELTO_NESTED_ENUM(ValueType, String, Int, Float, Bool, Prefab, Texture, AudioClip)

  DataBlueprintProperty() = default;
  // The value's own type overrides "type", so a float needs its decimal point. Raises an Error for an unfit record.
  explicit DataBlueprintProperty(const JsonNode& record);

  // A copy of the slot of the current kind.
  Value _pValue() const;
  // The kind follows the value. Nothing empties a template, picture or sound, and any other type raises an Error.
  void _pValue(const Value& value);
  // The type that a member must have to receive the value.
  const Type* _pSystemType() const { return _pValue().GetType(); }
  std::string ValueText() const;

  std::shared_ptr<DataBlueprintProperty> Clone() const { return std::make_shared<DataBlueprintProperty>(*this); }

  std::string _name;
  std::string _description;
  std::string _objectMemberName;
  ValueType _valueType = ValueType::String;

 private:
  // Calls `visit` with each kind and its slot.
  template <class Self, class Visit>
  static void ForEachSlot(Self& self, Visit visit);
  bool HoldsResource() const { return _valueType >= ValueType::Prefab; }
  void LoadResource(const std::string& path);

  std::string _valueString;
  float _valueFloat = 0;
  int32_t _valueInt = 0;
  bool _valueBool = false;
  Handle<SceneObject> _valuePrefab;
  std::shared_ptr<Texture> _valueTexture;
  std::shared_ptr<AudioClip> _valueAudioClip;
};

}  // namespace DataBlueprints
