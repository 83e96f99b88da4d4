/*
 * Reads a property from its JSON record and moves its value in and out of the slot for its kind.
 * ForEachSlot pairs the kinds with their slots; the getter and ValueText pick from it by
 * _valueType, the setter by the C++ type of the value. Plain JSON values go through the setter,
 * which may change the kind, while resources are loaded by path under the declared kind.
 */
#include "save/blueprints/data_blueprint_property.h"

#include "core/data/json/json_access.h"
#include "core/util/enum_utils.h"
#include "core/util/text_utils.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/reflect/type_of.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace DataBlueprints {
namespace {

constexpr const char* KEY_NAME = "name";
constexpr const char* KEY_DESCRIPTION = "description";
constexpr const char* KEY_MEMBER_NAME = "objectMemberName";
constexpr const char* KEY_VALUE = "value";
constexpr const char* KEY_TYPE = "type";

JsonNode Required(const JsonNode& record, const std::string& key) {
  const JsonNode member = record.Find(key);
  if (!member) throw Error(Format("A blueprint property has no \"{}\"", key));
  return member;
}

}  // namespace

// Self is const for the readers and not for the setter, so one list serves both. A new kind needs
// a line here, and a number on the right side of Prefab, by which HoldsResource decides.
template <class Self, class Visit>
void DataBlueprintProperty::ForEachSlot(Self& self, Visit visit) {
  visit(ValueType::String, self._valueString);
  visit(ValueType::Int, self._valueInt);
  visit(ValueType::Float, self._valueFloat);
  visit(ValueType::Bool, self._valueBool);
  visit(ValueType::Prefab, self._valuePrefab);
  visit(ValueType::Texture, self._valueTexture);
  visit(ValueType::AudioClip, self._valueAudioClip);
}

DataBlueprintProperty::DataBlueprintProperty(const JsonNode& record)
    : _name(Required(record, KEY_NAME).AsString()),
      _description(Extensions::TryGetString(record, KEY_DESCRIPTION, "")),
      _objectMemberName(Extensions::TryGetString(record, KEY_MEMBER_NAME, "")) {
  // ToString, since the type may be a number as well as a name.
  const std::string type = Required(record, KEY_TYPE).ToString();
  if (!VeltoEngine::EnumUtils::ToEnum(type, _valueType)) {
    throw Error(Format("The blueprint property \"{}\" has the unknown type \"{}\"", _name, type));
  }

  // Text may be the word "Null" itself, so only the other kinds take it for no value. They keep
  // the declared kind and the slot's default.
  const JsonNode value = Required(record, KEY_VALUE);
  // The JSON reader gives null as this text.
  if (_valueType != ValueType::String && value.Is(JsonType::String) && value.AsString() == "Null") return;
  // Type Float with the value 3 fills the int slot and ends as kind Int.
  HoldsResource() ? LoadResource(value.AsString()) : _pValue(Extensions::GetValue(value, true));
}

void DataBlueprintProperty::LoadResource(const std::string& path) {
  if (_valueType == ValueType::Prefab) _valuePrefab = Resources::LoadTemplate(path);
  if (_valueType == ValueType::Texture) _valueTexture = Resources::Load<Texture>(path);
  if (_valueType == ValueType::AudioClip) _valueAudioClip = Resources::Load<AudioClip>(path);
}

Value DataBlueprintProperty::_pValue() const {
  Value value;
  ForEachSlot(*this, [&](ValueType kind, const auto& slot) {
    if (kind == _valueType) value = Value::Of(slot);
  });
  if (!value) Log::Error(Format("Unhandled ValueType \"{}\"", _valueType));
  return value;
}

void DataBlueprintProperty::_pValue(const Value& value) {
  // An empty value is accepted for every kind, but a string, number or flag keeps what it had.
  bool isSupported = !value;
  ForEachSlot(*this, [&]<class T>(ValueType kind, T& slot) {
    if (!value) {
      if (kind == _valueType && HoldsResource()) slot = T{};
    } else if (const T* fitting = value.As<T>()) {
      slot = *fitting;
      // The kind must change with the slot, as the readers go by it. The former slot keeps its old
      // content.
      _valueType = kind;
      isSupported = true;
    }
  });
  if (!isSupported) throw Error(Format("Tried to set value to unsupported type \"{}\"", value.GetType()->name));
}

std::string DataBlueprintProperty::ValueText() const {
  std::string text;
  ForEachSlot(*this, [&](ValueType kind, const auto& slot) {
    if (kind == _valueType) text = Utils::TextOf(slot);
  });
  return text;
}

}  // namespace DataBlueprints
