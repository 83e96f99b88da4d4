#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/ordered_map.h"
#include "platform/reflect/enums.h"

namespace VeltoEngine {

enum class EAnyValueType { NULL_, SIMPLE, ARRAY, OBJECT };
VELTO_ENUM(EAnyValueType, NULL_, SIMPLE, ARRAY, OBJECT)

namespace AnyValueExtensions {

inline bool IsSimple(EAnyValueType type) { return type == EAnyValueType::SIMPLE; }
inline bool IsArray(EAnyValueType type) { return type == EAnyValueType::ARRAY; }
inline bool IsObject(EAnyValueType type) { return type == EAnyValueType::OBJECT; }

}  // namespace AnyValueExtensions

// Nothing, a text, a list of such values or a dictionary of them. It owns what it holds, so a copy is deep.
// The TryGet methods accept any kind; the others raise an Error for the wrong one.
class AnyValue {
 public:
  static AnyValue NewSimple(std::string simpleValue);
  static AnyValue NewArray() { return OfType(EAnyValueType::ARRAY); }
  static AnyValue NewObject() { return OfType(EAnyValueType::OBJECT); }

  EAnyValueType _pType() const { return _type; }
  // Setting the text does not change the kind.
  const std::string& _pSimpleValue() const { return _simpleValue; }
  void _pSimpleValue(std::string value) { _simpleValue = std::move(value); }

  std::optional<std::string> TryGetSimpleValue() const;
  std::optional<int> TryGetArrayLength() const;
  // The pointers are good until this value next changes.
  const AnyValue* TryGetArrayElement(int index) const;
  const AnyValue* TryGetObjectField(const std::string& fieldKey) const { return _objectFields.Find(fieldKey); }

  // Of an ARRAY or an OBJECT.
  int Count() const;

  // An ARRAY as a list.
  std::vector<AnyValue>& Elements();
  const std::vector<AnyValue>& Elements() const;
  void Add(AnyValue element) { Elements().push_back(std::move(element)); }
  void Clear() { Elements().clear(); }

  // An OBJECT as a dictionary. Adding a key that it has already raises an Error.
  OrderedMap<std::string, AnyValue>& Fields();
  const OrderedMap<std::string, AnyValue>& Fields() const;
  void Add(std::string key, AnyValue value);

 private:
  static AnyValue OfType(EAnyValueType type);
  void Require(EAnyValueType wanted) const;

  EAnyValueType _type = EAnyValueType::NULL_;
  std::string _simpleValue;
  std::vector<AnyValue> _arrayElements;
  OrderedMap<std::string, AnyValue> _objectFields;
};

}  // namespace VeltoEngine
